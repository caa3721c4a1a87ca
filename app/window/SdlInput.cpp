/*
 * Translates SDL events into calls on the engine's static input feed, converting positions to
 * drawable pixels with y pointing up. Handle returns false for what it does not feed, so the
 * caller can treat the event as something else, such as a window event. Release clears the feed as
 * a whole.
 */
#include "app/window/SdlInput.h"

#include <SDL.h>

#include "app/window/Window.h"
#include "engine/input/InputFeed.h"

namespace golf {

namespace {
// Keys without an entry become None, which Handle drops; typed characters arrive separately as
// text input.
eng::KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return eng::KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return eng::KeyCode::Return;
        case SDLK_BACKSPACE:
            return eng::KeyCode::Backspace;
        case SDLK_TAB:
            return eng::KeyCode::Tab;
        case SDLK_SPACE:
            return eng::KeyCode::Space;
        case SDLK_LEFT:
            return eng::KeyCode::Left;
        case SDLK_RIGHT:
            return eng::KeyCode::Right;
        case SDLK_UP:
            return eng::KeyCode::Up;
        case SDLK_DOWN:
            return eng::KeyCode::Down;
        default:
            return eng::KeyCode::None;
    }
}

// SDL numbers middle 2 and right 3, while the feed is given right as 1 and middle as 2. Other
// buttons give -1 and are ignored.
int MapButton(uint8_t b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
}
}  // namespace

bool SdlInput::Handle(const SDL_Event& e) {
    // Window coordinates (top-left, in screen points) to drawable pixels with the origin at the bottom-left.
    auto pixels = [&](int x, int y) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.handle(), &ww, &wh);
        // The size is at least 1 here, so a zero-sized window cannot cause a division by zero.
        float sx = float(window_.width()) / float(std::max(ww, 1)),
              sy = float(window_.height()) / float(std::max(wh, 1));
        // In a 1280x720 window with a 2560x1440 drawable, (100, 50) is scaled by 2 and flipped to
        // (200, 1340).
        return eng::Vector2(float(x) * sx, float(window_.height()) - float(y) * sy);
    };
    // SDL gives finger positions as fractions of the window, so no point-to-pixel scale is needed:
    // (0.25, 0.25) on 2560x1440 becomes (640, 1080).
    auto finger = [&](float nx, float ny) {
        return eng::Vector2(nx * float(window_.width()), (1.0f - ny) * float(window_.height()));
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes from touches are dropped, or one finger would be fed
            // both as touch and as mouse.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            eng::InputFeed::MouseMove(pixels(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = MapButton(e.button.button);
            if (b < 0 || e.button.which == SDL_TOUCH_MOUSEID) return false;
            eng::Vector2 p = pixels(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                eng::InputFeed::MouseDown(p, b);
            else
                eng::InputFeed::MouseUp(p, b);
            return true;
        }
        case SDL_MOUSEWHEEL:
            eng::InputFeed::Scroll({float(e.wheel.x), float(e.wheel.y)});
            return true;
        case SDL_FINGERDOWN:
            eng::InputFeed::TouchDown(int(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            eng::InputFeed::TouchMove(int(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            eng::InputFeed::TouchUp(int(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            eng::KeyCode k = MapKey(e.key.keysym.sym);
            // Auto-repeat is dropped, so a held key feeds a single press until its release.
            // Repeated characters still come through SDL_TEXTINPUT.
            if (k == eng::KeyCode::None || e.key.repeat) return false;
            eng::InputFeed::Key(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            eng::InputFeed::Type(e.text.text);
            return true;
        default:
            return false;
    }
}

void SdlInput::Release() { eng::InputFeed::Reset(); }

}  // namespace golf
