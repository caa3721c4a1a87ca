#pragma once
// Runs the real `golf` window on a private Xvfb with a script, the way a player's machine would, and keeps
// what it wrote: the screenshot, the output JSON and its logs, under build/screenshots/.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "XvfbServer.h"

namespace golf::testing {

struct WindowResult {
    int exitCode = -1;
    nlohmann::json out;
    std::string screenshot;
    std::string stderrText;
};

class WindowRun {
public:
    static std::string OutputDir();
    // Environment for a child on this display: software GL, and leak reports kept to our own code.
    static std::vector<std::string> ChildEnv(const std::string& display);

    // Runs `golf --run` on the display; the files are named after `name`.
    static WindowResult Run(const std::string& display, const nlohmann::json& script, const std::string& name,
                            const std::vector<std::string>& extraArgs = {});
    // Starts it without waiting, for tests that drive the window from outside.
    static std::unique_ptr<ChildProcess> Start(const std::string& display, const nlohmann::json& script,
                                               const std::string& name, const std::vector<std::string>& extraArgs = {});
    static WindowResult Finish(ChildProcess& process, const std::string& name);

    // For runs that play seconds of game before the one frame a test looks at: most frames go undrawn.
    static inline const std::vector<std::string> kLastFrameOnly{"--draw-every", "10"};
};

}  // namespace golf::testing
