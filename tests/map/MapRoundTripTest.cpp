// The map as a script plays it: open the map, press level 1, start it from its panel, play it by its recorded
// solution, go back to the map, and find level 1 with three stars and level 2 open (its steps wait on those).
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace golf {
namespace {

namespace fs = std::filesystem;

TEST(MapRoundTrip, LevelOneFromTheMapAndBackWithThreeStars) {
    const fs::path dir = fs::temp_directory_path() / ("golf-map-round-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path script = fs::path(GOLF_SOURCE_DIR) / "tests" / "map" / "scripts" / "MapLevel1.json";
    const std::string cmd = std::string(GOLF_BIN_DIR) + "/golf --headless --run " + script.string() + " --store " +
                            (dir / "store.sqlite").string() + " --seed 1 --out " + (dir / "out.json").string() +
                            " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    std::ifstream in(dir / "out.json");
    const nlohmann::json out = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out.value("error", std::string("no output"));
    EXPECT_EQ(out["scene"], "MapScene");
    EXPECT_EQ(out["store"]["Level.001.StarsCount"], 3);
    EXPECT_FALSE(out["store"].contains("Level.002.StarsCount"));
    EXPECT_EQ(out["store"]["MapPage"], 0);
}

}  // namespace
}  // namespace golf
