/*
 * Runs the game in an SDL window, either driven by a script or as normal play, and turns the
 * outcome into an exit code. RunWindowed sets up SDL, the world and the app, hands control to
 * RunScript or Play, and tears down in reverse. Both loops pump events and draw through the same
 * WindowedApp; in a script the runner steps the world, and drawing hangs on its frame callback.
 */
#include "app/window/RunWindowed.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <SDL.h>

#include "app/runner/GameSetup.h"
#include "app/runner/Runner.h"
#include "app/window/Screenshot.h"
#include "app/window/UiGallery.h"
#include "app/window/WindowSteps.h"
#include "app/window/WindowedApp.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/scenes/StartScene.h"

namespace golf {

namespace {
const char* kPlayScene = StartScene::Name;  // consent, then loading and the menu

// Without an output path there is nothing to do and the result is 0. A failed open leaves the
// stream in error, so the flush check covers opening as well as writing.
int WriteOutput(const runner::Runner& r, const AppOptions& options) {
    if (options.out.empty()) return 0;
    std::ofstream file(options.out);
    file << r.Output().dump(2) << "\n";
    return file.flush() ? 0 : 2;
}

// Returns 2 when the script cannot be loaded or a file cannot be written, 1 when the run fails,
// else 0. After a failed run the screenshot and output are still written.
int RunScript(eng::World& world, WindowedApp& app, const AppOptions& options) {
    runner::Script script;
    std::string error;
    if (!runner::LoadScript(options.script, script, error)) {
        std::fprintf(stderr, "golf: %s\n", error.c_str());
        return 2;
    }
    runner::Runner r(world, std::move(script));
    RegisterWindowSteps(app);
    art::Image shot;
    bool captured = false;
    r.onFrame = [&](runner::Runner& self) {
        app.PumpEvents();
        // The picture of a labelled step is its last frame: keep reading back while it runs.
        bool want = !options.screenshotStep.empty() && self.stepLabel() == options.screenshotStep;
        // Frames between draws are simulated but not shown: with drawEvery at 4, counts 0, 4 and 8
        // are drawn. A frame wanted for the screenshot is drawn regardless, and each one
        // overwrites the last.
        if (want || eng::Time::frameCount % options.drawEvery == 0) app.Draw(options.realtime, want ? &shot : nullptr);
        captured = captured || want;
    };
    bool ok = r.Run(error);
    if (!ok) std::fprintf(stderr, "golf: %s\n", error.c_str());
    if (!options.screenshot.empty()) {
        // With no step label nothing is captured during the run, so the final frame is the usual
        // picture then.
        if (!captured) {
            if (!options.screenshotStep.empty())
                std::fprintf(stderr, "golf: no step labelled \"%s\" ran; writing the final frame\n",
                             options.screenshotStep.c_str());
            app.PumpEvents();
            app.Draw(false, &shot);  // the world as the script left it, without stepping it further
        }
        if (!WritePng(options.screenshot, shot)) {
            std::fprintf(stderr, "golf: cannot write %s\n", options.screenshot.c_str());
            return 2;
        }
    }
    if (WriteOutput(r, options) != 0) return 2;
    return ok ? 0 : 1;
}

// Each pass steps the world before drawing, so the picture shows the state just computed; closing
// the window ends the loop with 0.
int Play(eng::World& world, WindowedApp& app) {
    world.LoadSceneNow(kPlayScene);
    while (app.PumpEvents()) {
        world.Step(app.FrameSeconds());
        app.Draw(true);
    }
    return 0;
}
}  // namespace

int RunWindowed(const AppOptions& options) {
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "golf: SDL: %s\n", SDL_GetError());
        return 2;
    }
    int code = 0;
    try {
        eng::World world;
        RegisterUiGallery();
        std::string error;
        if (!SetUpGame(world, options, error)) {
            std::fprintf(stderr, "golf: %s\n", error.c_str());
            SDL_Quit();
            return 2;
        }
        {
            // The inner block destroys the app, and the window with it, before ShutDownGame runs
            // on the world.
            WindowedApp app(world, options.width, options.height, options.fullscreen);
            if (options.renderScale) app.renderScale().Pin(*options.renderScale);
            code = options.script.empty() ? Play(world, app) : RunScript(world, app, options);
            // The variable holds the path of the JSON file, written while the app and its window
            // still exist.
            if (const char* stats = std::getenv("GOLF_FRAME_STATS"))
                app.stats().WriteJson(stats, app.window().width(), app.window().height());
        }
        ShutDownGame(world);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "golf: %s\n", e.what());
        code = 2;
    }
    SDL_Quit();
    return code;
}

}  // namespace golf
