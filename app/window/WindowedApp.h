#pragma once
// One window drawing one world: pumps SDL events into the engine, draws the 3D scene (at the render scale the
// frame times call for) and the UI after every frame, paces to the target frame rate and takes screenshots.
#include <memory>
#include <optional>
#include <string>

#include "app/art/Image.h"
#include "app/render/RenderScale.h"
#include "app/render/SceneTarget.h"
#include "app/window/FrameStats.h"
#include "app/window/SdlInput.h"
#include "app/window/Window.h"

union SDL_Event;

namespace eng {
class World;
}

namespace golf {

namespace render {
class SceneRenderer;
struct SceneStats;
}  // namespace render
namespace ui_render {
class UiRenderer;
}
namespace audio {
class SdlAudioOutput;
}

class WindowedApp {
public:
    WindowedApp(eng::World& world, int width, int height, bool fullscreen);
    ~WindowedApp();

    // Handles pending window events; false once the player closed the window.
    bool PumpEvents();
    // Draws the world as it is now and shows it; `pace` waits out the rest of the frame's budget.
    // With `capture`, the drawn frame is read back into it.
    void Draw(bool pace, art::Image* capture = nullptr);
    float FrameSeconds() const;  // real time since the previous frame, clamped as the engine expects

    Window& window() { return window_; }
    eng::World& world() { return world_; }
    FrameStats& stats() { return stats_; }
    render::RenderScale& renderScale() { return renderScale_; }
    const render::SceneStats& sceneStats() const;  // of the last frame's 3D pass
    ui_render::UiRenderer& ui() { return *ui_; }
    bool quitRequested() const { return quit_; }

private:
    void Pause(bool paused);
    void HandleWindowEvent(const SDL_Event& e);

    eng::World& world_;
    Window window_;
    SdlInput input_{window_};
    std::unique_ptr<render::SceneRenderer> scene_;
    std::unique_ptr<ui_render::UiRenderer> ui_;
    std::shared_ptr<audio::SdlAudioOutput> audio_;
    render::SceneTarget sceneTarget_;
    render::RenderScale renderScale_;
    FrameStats stats_;
    uint64_t lastFrame_ = 0;
    uint64_t frameStart_ = 0;
    bool quit_ = false;
    bool paused_ = false;
};

}  // namespace golf
