/*
 * Runs the built game as a headless child process, once per map, and judges it by the JSON it
 * writes on exit. The map names come from the level catalogue while the tests are being
 * registered. Each name then picks the script to play, the scratch directory and the levels whose
 * stars are checked.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "game/profile/LevelCatalogue.h"

namespace golf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSource = GOLF_SOURCE_DIR;

// Loaded on first use and kept for the whole run, so references into its levels stay valid.
const LevelCatalogue& Catalogue() {
    static const LevelCatalogue catalogue = *LevelCatalogue::Load(kSource / "content").catalogue;
    return catalogue;
}

// Taking hole 1 alone lists each map once: world "River" with map 2 gives "River2".
std::vector<std::string> Maps() {
    std::vector<std::string> maps;
    for (const LevelEntry& e : Catalogue().levels())
        if (e.hole == 1) maps.push_back(e.world + std::to_string(e.map));
    return maps;
}

class MapScriptTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The process id and the map name keep test processes running side by side out of each
        // other's store.
        dir = fs::temp_directory_path() / ("golf-map-" + std::to_string(::getpid()) + "-" + GetParam());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The map's script plays every hole by its recorded solution; each ends on "FinishNode" with three stars stored.
TEST_P(MapScriptTest, EveryHoleFinishesWithThreeStars) {
    const fs::path script = kSource / "tests" / "content" / "scripts" / (GetParam() + ".json");
    ASSERT_TRUE(fs::exists(script)) << script;
    const std::string cmd = std::string(GOLF_BIN_DIR) + "/golf --headless --run " + script.string() + " --store " +
                            (dir / "store.sqlite").string() + " --seed 1 --out " + (dir / "out.json").string() +
                            " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    std::ifstream in(dir / "out.json");
    const json out = in ? json::parse(in, nullptr, false) : json();
    // The exit code means something only if the child ended normally, so WIFEXITED is asked first.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out.value("error", std::string("no output"));
    std::set<int> played;
    for (const LevelEntry& e : Catalogue().levels()) {
        if (e.world + std::to_string(e.map) != GetParam()) continue;
        played.insert(e.number);
        char key[32];
        // Padded to three digits: level 7 reads "Level.007.StarsCount".
        std::snprintf(key, sizeof key, "Level.%03d.StarsCount", e.number);
        // A level without a stored count reads as 0 and fails here.
        EXPECT_EQ(out["store"].value(key, 0), 3) << e.name;
    }
    // Guards against a loop that matched too few levels, which would otherwise pass without
    // checking them.
    EXPECT_EQ(played.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapScriptTest, ::testing::ValuesIn(Maps()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace golf
