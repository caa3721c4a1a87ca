#include "WindowRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace golf::testing {

namespace {
// Software rendering is slow under the sanitizers; this only stops a hung window from hanging the suite.
constexpr double kHangGuardSeconds = 240;

std::string PathOf(const std::string& name, const char* ext) { return WindowRun::OutputDir() + "/" + name + ext; }
}  // namespace

std::string WindowRun::OutputDir() {
    std::string dir = std::string(GOLF_BIN_DIR) + "/../screenshots";
    std::filesystem::create_directories(dir);
    // Resolves the "..", so a GOLF_BIN_DIR of /b/bin gives /b/screenshots when no symlinks are
    // involved.
    return std::filesystem::weakly_canonical(dir).string();
}

std::vector<std::string> WindowRun::ChildEnv(const std::string& display) {
    // No leak check in a windowed golf: at its exit LeakSanitizer stops every thread with ptrace, and with the GL
    // driver's threads about that failed now and then on the CI machine ("LeakSanitizer has encountered a fatal
    // error"), failing a test that had passed. AddressSanitizer still checks every access; the window code's
    // leaks are checked in this test program, which opens windows itself.
    return {"DISPLAY=" + display, "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=detect_leaks=0"};
}

std::unique_ptr<ChildProcess> WindowRun::Start(const std::string& display, const nlohmann::json& script,
                                               const std::string& name, const std::vector<std::string>& extraArgs) {
    std::string scriptPath = PathOf(name, ".script.json");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the child starts.
    std::ofstream(scriptPath) << script.dump(2) << "\n";
    // Finish would take files left by an earlier run of this name for this run's result if the
    // child ended before writing its own.
    std::filesystem::remove(PathOf(name, ".png"));
    std::filesystem::remove(PathOf(name, ".out.json"));
    std::vector<std::string> argv = {std::string(GOLF_BIN_DIR) + "/golf",
                                     "--run",
                                     scriptPath,
                                     "--screenshot",
                                     PathOf(name, ".png"),
                                     "--out",
                                     PathOf(name, ".out.json"),
                                     "--store",
                                     PathOf(name, ".store.sqlite"),
                                     "--seed",
                                     "7"};
    // Every pixel as drawn, however slowly frames come under the suite's load; tests of the scale say otherwise.
    bool scaleGiven = std::find(extraArgs.begin(), extraArgs.end(), "--render-scale") != extraArgs.end();
    if (!scaleGiven) argv.insert(argv.end(), {"--render-scale", "1"});
    // A store kept from the last run would carry its saved state into this one.
    std::filesystem::remove(PathOf(name, ".store.sqlite"));
    argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
    return std::make_unique<ChildProcess>(argv, ChildEnv(display), OutputDir() + "/" + name);
}

WindowResult WindowRun::Finish(ChildProcess& process, const std::string& name) {
    WindowResult r;
    r.exitCode = process.Wait(kHangGuardSeconds);
    r.stderrText = process.Stderr();
    r.screenshot = PathOf(name, ".png");
    std::ifstream in(PathOf(name, ".out.json"));
    // A missing file leaves out null, and malformed JSON gives a discarded value instead of an
    // exception, so the exit code and stderr still reach the test.
    if (in) r.out = nlohmann::json::parse(in, nullptr, false);
    return r;
}

WindowResult WindowRun::Run(const std::string& display, const nlohmann::json& script, const std::string& name,
                            const std::vector<std::string>& extraArgs) {
    auto p = Start(display, script, name, extraArgs);
    return Finish(*p, name);
}

}  // namespace golf::testing
