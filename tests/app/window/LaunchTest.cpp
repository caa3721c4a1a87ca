// How golf starts: a headless run maps no window, audio or GPU library, and the window comes from its module.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "LsanSuppressions.h"

namespace golf::testing {
namespace {

namespace fs = std::filesystem;

// The libraries the dynamic loader says it initialised (LD_DEBUG=libs), by file name.
std::vector<std::string> Initialised(const std::string& debugOutput) {
    std::vector<std::string> libs;
    std::istringstream lines(debugOutput);
    const std::string mark = "calling init: ";
    for (std::string line; std::getline(lines, line);)
        if (auto at = line.find(mark); at != std::string::npos)
            libs.push_back(fs::path(line.substr(at + mark.size())).filename().string());
    return libs;
}

bool AnyStartsWith(const std::vector<std::string>& libs, const std::string& prefix) {
    return std::any_of(libs.begin(), libs.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("golf-launch-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        std::ofstream(dir / "script.json") << R"({"steps": [{"load": "SingleMatchMode"}, {"frames": 2}]})";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs a golf executable with the script; answers the exit code and keeps its standard error.
    int Run(const std::string& golf, std::vector<std::string> args, std::vector<std::string> env) {
        // A window that fails to start leaves SDL's allocations behind, as every window run does.
        env.push_back("LSAN_OPTIONS=suppressions=" GOLF_WINDOW_LSAN_SUPPRESSIONS ":print_suppressions=0");
        std::vector<std::string> argv = {golf, "--run", (dir / "script.json").string(), "--store",
                                         (dir / "store.sqlite").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        ChildProcess child(argv, env, (dir / "golf").string());
        int code = child.Wait(120);
        err = child.Stderr();
        return code;
    }
    fs::path dir;
    std::string err;
};

TEST_F(LaunchTest, HeadlessMapsNoWindowAudioOrGpuLibraryAndTheWindowComesFromItsModule) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::vector<std::string> loaded, notLoaded;
    };
    const std::vector<std::string> windowing = {"libSDL2",    "libepoxy", "libGL",    "libEGL",
                                                "libX11",     "libxcb",   "libpulse", "libasound",
                                                "libwayland", "libdrm",   "libgbm",   "golf-window.so"};
    // libcrypto is opened only when a receipt is signed or checked; the executable has SQLite built in.
    std::vector<std::string> headlessNever = windowing;
    headlessNever.insert(headlessNever.end(), {"libcrypto", "libsqlite3"});
    // No video driver by that name: the window's start fails, after its module and SDL were loaded.
    const Case cases[] = {
        {"headless", {"--headless", "--out", (dir / "out.json").string()}, 0, {"libBullet"}, headlessNever},
        {"window", {}, 2, {"golf-window.so", "libSDL2", "libepoxy", "libsqlite3"}, {}},
    };
    for (const Case& c : cases) {
        int code = Run(std::string(GOLF_BIN_DIR) + "/golf", c.args, {"LD_DEBUG=libs", "SDL_VIDEODRIVER=no-such"});
        EXPECT_EQ(code, c.exitCode) << c.name << "\n" << err;
        auto libs = Initialised(err);
        for (const auto& lib : c.loaded) EXPECT_TRUE(AnyStartsWith(libs, lib)) << c.name << " should load " << lib;
        for (const auto& lib : c.notLoaded) EXPECT_FALSE(AnyStartsWith(libs, lib)) << c.name << " loads " << lib;
    }
}

// Without its module the executable still runs headless, and asking for a window says what is missing.
TEST_F(LaunchTest, WithoutTheWindowModuleHeadlessRunsAndTheWindowFailsSayingWhy) {
    fs::copy_file(fs::path(GOLF_BIN_DIR) / "golf", dir / "golf");
    std::string golf = (dir / "golf").string();
    EXPECT_EQ(Run(golf, {"--headless", "--out", (dir / "out.json").string()}, {}), 0) << err;
    EXPECT_EQ(Run(golf, {}, {}), 2);
    EXPECT_NE(err.find("the window cannot be opened"), std::string::npos) << err;
    EXPECT_NE(err.find((dir / "golf-window.so").string()), std::string::npos) << err;
}

}  // namespace
}  // namespace golf::testing
