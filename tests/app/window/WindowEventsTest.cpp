// The window's own event handling, on a private display: mouse and touch reach the engine's input in screen
// pixels from the bottom-left, Escape is the back key, and hiding the window pauses the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include "WindowTestBase.h"
#include "app/window/WindowedApp.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/InputFeed.h"

namespace golf::testing {
namespace {

// Keeps the pause calls in arrival order, so a test can see repeats that the world's own paused
// flag would hide.
class PauseProbe : public eng::Component {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class WindowEventsTest : public WindowTestBase {
protected:
    // When SetUpInProcess() returns false, app_ stays null. InputFeed is reached through static
    // calls, so its state can outlive a test: the first reset drops what came before, the second
    // what the window's opening events fed in.
    void SetUp() override {
        if (!SetUpInProcess()) return;
        app_ = std::make_unique<WindowedApp>(world_, 640, 360, false);
        eng::InputFeed::Reset();
        app_->PumpEvents();  // the window's own first events
        eng::InputFeed::Reset();
    }
    void TearDown() override {
        // The window must go before SDL_Quit(). Left to the fixture's destructor, it would be
        // destroyed after SDL had shut down.
        app_.reset();
        SDL_Quit();
    }
    // SDL copies the event into its queue, so passing a local is fine. It returns 1 when queued, 0
    // when filtered out and a negative number on error. A failed ASSERT here leaves only Push, not
    // the calling test.
    void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union and motion and button events are laid out differently, so the
        // coordinates must go into the member that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = app_->window().id();
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.windowID = app_->window().id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x, e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top-left. The fixed
    // id makes successive events belong to one finger.
    SDL_Event Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    // Queues only the notification; the real window is not minimized or restored.
    SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = app_->window().id();
        e.window.event = what;
        return e;
    }

    // Declared before app_, so it is destroyed after the app that was built on it.
    eng::World world_;
    std::unique_ptr<WindowedApp> app_;
};

TEST_F(WindowEventsTest, TheMouseIsOneFingerInPixelsFromTheBottomLeft) {
    Push(Mouse(SDL_MOUSEMOTION, 100, 60));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    app_->PumpEvents();
    eng::FrameInput f = eng::InputFeed::NextFrame();
    const float h = float(app_->window().height());
    // SDL counts y down from the top: in a window 360 high, 60 becomes 300.
    EXPECT_EQ(f.mousePosition, eng::Vector2(100, h - 60));
    EXPECT_TRUE(f.mouseDown[0]);
    ASSERT_EQ(f.touches.size(), 1u) << "the pressed mouse counts as a finger";
    EXPECT_EQ(f.touches[0].position, eng::Vector2(100, h - 60));
    // No motion event precedes this release, so the new position must come from the button event
    // itself.
    Push(Mouse(SDL_MOUSEBUTTONUP, 120, 90));
    app_->PumpEvents();
    f = eng::InputFeed::NextFrame();
    EXPECT_TRUE(f.mouseUp[0]);
    EXPECT_EQ(f.mousePosition, eng::Vector2(120, h - 90));
}

TEST_F(WindowEventsTest, AFingerOnTheScreenBecomesATouchAtItsPixel) {
    Push(Finger(SDL_FINGERDOWN, 0.25f, 0.75f));
    app_->PumpEvents();
    eng::FrameInput f = eng::InputFeed::NextFrame();
    const float w = float(app_->window().width()), h = float(app_->window().height());
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, eng::TouchPhase::Began);
    EXPECT_NEAR(f.touches[0].position.x, 0.25f * w, 0.5f);
    EXPECT_NEAR(f.touches[0].position.y, 0.25f * h, 0.5f);  // 3/4 down the screen is 1/4 up from the bottom
    Push(Finger(SDL_FINGERMOTION, 0.5f, 0.5f));
    app_->PumpEvents();
    f = eng::InputFeed::NextFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    // The middle is the same from top or bottom, so this checks the move, not the flip.
    EXPECT_NEAR(f.touches[0].position.x, 0.5f * w, 0.5f);
    EXPECT_NEAR(f.touches[0].position.y, 0.5f * h, 0.5f);
}

TEST_F(WindowEventsTest, EscapeIsTheBackKey) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = app_->window().id();
    e.key.keysym.sym = SDLK_ESCAPE;
    Push(e);
    app_->PumpEvents();
    eng::FrameInput f = eng::InputFeed::NextFrame();
    EXPECT_TRUE(f.keyDown[size_t(eng::KeyCode::Escape)]);
}

TEST_F(WindowEventsTest, HidingTheWindowPausesTheGameAndShowingItResumes) {
    auto& probe = world_.CreateObject("Probe").AddComponent<PauseProbe>();
    world_.Step(1.0f / 60);
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    app_->PumpEvents();
    EXPECT_TRUE(world_.applicationPaused());
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));  // told twice, paused once
    app_->PumpEvents();
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    app_->PumpEvents();
    EXPECT_FALSE(world_.applicationPaused());
    // A repeated pause would give {true, true, false} here.
    EXPECT_EQ(probe.calls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace golf::testing
