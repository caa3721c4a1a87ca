/*
 * Parses the command line and runs the game headless or through the window module; the chosen
 * run's result is the exit code, and bad arguments print the usage and give 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/launch/WindowModule.h"
#include "app/runner/AppOptions.h"
#include "app/runner/Headless.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    golf::AppOptions options;
    std::string error;
    if (!golf::ParseAppOptions(args, options, error)) {
        std::fprintf(stderr, "golf: %s\n%s", error.c_str(), golf::AppUsage());
        return 2;
    }
    if (options.headless) return golf::RunHeadless(options);
    return golf::RunWindowModule(golf::WindowModulePath(), options);
}
