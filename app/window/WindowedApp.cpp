#include "app/window/WindowedApp.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "app/audio/SdlAudioOutput.h"
#include "app/render/SceneRenderer.h"
#include "app/ui_render/UiRenderer.h"
#include "app/window/LiveCamera.h"
#include "app/window/Screenshot.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/store/PlayerPrefs.h"

namespace golf {

namespace {
double Seconds(uint64_t ticks) { return double(ticks) / double(SDL_GetPerformanceFrequency()); }
}  // namespace

// The window must come before the renderers, which need its GL context, and the scene renderer
// before the UI, which shares its textures.
WindowedApp::WindowedApp(eng::World& world, int width, int height, bool fullscreen)
    : world_(world),
      window_("Mini Golf", width, height, fullscreen),
      scene_(std::make_unique<render::SceneRenderer>()),
      ui_(std::make_unique<ui_render::UiRenderer>(scene_->textures(), GOLF_FONT_DIR)),
      renderScale_(1.0 / (eng::Time::targetFrameRate > 0 ? eng::Time::targetFrameRate : 60)) {
    // The same fallback of 60 as in the render scale's budget above, so pacing and scaling aim at
    // one rate.
    if (eng::Time::targetFrameRate <= 0) eng::Time::targetFrameRate = 60;
    lastFrame_ = frameStart_ = SDL_GetPerformanceCounter();
    eng::Screen::SetSize(window_.width(), window_.height());
    audio_ = std::make_shared<audio::SdlAudioOutput>();
    // If the audio device did not open, the sound player keeps the output it had.
    if (audio_->opened()) eng::audio::SoundPlayer::SetOutput(audio_);
}

WindowedApp::~WindowedApp() { eng::audio::SoundPlayer::SetOutput(nullptr); }

void WindowedApp::Pause(bool paused) {
    // Minimising can bring both MINIMIZED and HIDDEN; the world is told of the change only once.
    if (paused == paused_) return;
    world_.SetApplicationPaused(paused_ = paused);
    // A paused app may be stopped without another frame: what the pause handlers stored must be on disk now.
    if (paused) eng::PlayerPrefs::Flush();
}

void WindowedApp::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A key or button released while another window has focus sends no event here and
            // would stay held.
            input_.Release();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            Pause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            Pause(false);
            break;
        default:
            break;
    }
}

bool WindowedApp::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Taken before the input feed, so the game never sees F11.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
            window_.ToggleFullscreen();
            continue;
        }
        if (input_.Handle(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Pause(false);
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e);
                break;
            default:
                break;
        }
    }
    // After the queue is empty, so a resize in it counts for the coming step and its layout.
    eng::Screen::SetSize(window_.width(), window_.height());
    return !quit_;
}

const render::SceneStats& WindowedApp::sceneStats() const { return scene_->stats(); }

float WindowedApp::FrameSeconds() const {
    double dt = Seconds(SDL_GetPerformanceCounter() - lastFrame_);
    return float(std::min(dt, double(eng::Time::maximumDeltaTime)));
}

void WindowedApp::Draw(bool pace, art::Image* capture) {
    int w = window_.width(), h = window_.height();
    render::ViewportSize scene = sceneTarget_.Begin(w, h, renderScale_.scale());
    scene_->Render(world_, LiveCamera(world_), scene.width, scene.height, eng::Time::time,
                   sceneTarget_.keptLastFrame());
    ui_->Build(world_, w, h, eng::Time::unscaledTime);
    bool laid = sceneTarget_.End(scene_->stats().redrawn, ui_->overlay());
    ui_->Present(laid);
    // The back buffer is only defined until the swap.
    if (capture) *capture = ReadFramebuffer(w, h);
    // Rendered: what the render scale answers for, without the swap's wait for the display.
    glFinish();
    uint64_t rendered = SDL_GetPerformanceCounter();
    window_.Swap();
    glFinish();
    uint64_t now = SDL_GetPerformanceCounter();
    stats_.Add(Seconds(now - frameStart_), renderScale_.scale());
    renderScale_.AddFrame(Seconds(rendered - frameStart_));
    if (pace) {
        double budget = 1.0 / std::max(1, eng::Time::targetFrameRate);
        double spent = Seconds(now - lastFrame_);
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
    lastFrame_ = frameStart_ = SDL_GetPerformanceCounter();
}

}  // namespace golf
