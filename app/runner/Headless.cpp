/*
 * Plays one script from loading to exit code: the script is parsed before a world exists, then the
 * game is set up, run and reported. Diagnostics go to stderr, so stdout carries the JSON alone
 * when no output file is named.
 */
#include "app/runner/Headless.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/runner/GameSetup.h"
#include "app/runner/Runner.h"
#include "engine/core/Log.h"

namespace golf {

int RunHeadless(const AppOptions& options) {
    runner::Script script;
    std::string error;
    if (!runner::LoadScript(options.script, script, error)) {
        std::fprintf(stderr, "golf: %s\n", error.c_str());
        return 2;
    }
    eng::World world;
    if (!SetUpGame(world, options, error)) {
        std::fprintf(stderr, "golf: %s\n", error.c_str());
        return 2;
    }
    runner::Runner runner(world, std::move(script));
    bool ok = runner.Run(error);
    if (!ok) std::fprintf(stderr, "golf: %s\n", error.c_str());
    // Built even after a failed step, so the output still shows the scene, log and error at the
    // point where the script stopped.
    std::string out = runner.Output().dump(2);
    if (options.out.empty()) {
        std::cout << out << "\n";
    } else {
        std::ofstream file(options.out);
        file << out << "\n";
        if (!file.flush()) {
            std::fprintf(stderr, "golf: cannot write %s\n", options.out.c_str());
            return 2;
        }
    }
    ShutDownGame(world);
    return ok ? 0 : 1;
}

}  // namespace golf
