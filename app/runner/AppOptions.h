#pragma once
// Command line of the golf executable.
//   golf                                   play in a window
//   golf --headless --run SCRIPT.json [--store PATH] [--seed N] [--out OUT.json]
//   golf --run SCRIPT.json --screenshot OUT.png [--screenshot-step LABEL]   run a script in the window
//   any run: [--backend URL] signs in to the game-backend service there (else GOLF_BACKEND_URL; neither: offline)
//   a script in the window: [--draw-every N] draws one frame in N (and every screenshot), so a long walk through
//   the window costs less; the world steps every frame all the same
//   any window: [--render-scale S] holds the 3D scene's resolution at S of the window's (0.35 to 1), instead of
//   lowering it while frames run long
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace golf {

// The lowest render scale, where the window's own choice of scale goes no further.
inline constexpr float kLowestRenderScale = 0.35f;

struct AppOptions {
    bool headless = false;
    std::string script;
    std::string store;  // settings store file; empty for the user's data folder
    std::optional<uint64_t> seed;
    std::string out;
    std::string screenshot;
    std::string screenshotStep;
    bool fullscreen = false;
    bool realtime = false;  // --realtime: a script in the window runs at the frame rate, as a person plays
    int drawEvery = 1;
    int width = 1280;
    int height = 720;
    std::optional<float> renderScale;  // unset: chosen from the frame times
    std::string backendUrl;            // --backend; empty: GOLF_BACKEND_URL
};

// False with a message for an unusable command line.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& options, std::string& error);
const char* AppUsage();

}  // namespace golf
