#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/play/course/CourseRegistry.h"
#include "tests/support/TempDir.h"
#include "tools/courses/Commands.h"

namespace golf::courses {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// generate rewrites a hole from its seed to the very bytes shipped, over whatever stood there, and leaves a hole
// marked hand-tuned exactly as its author left it.
TEST(GenerateCommandTest, RewritesHolesByteForByteAndLeavesHandTunedOnesAlone) {
    eng::Log::SetEcho(false);
    testing_support::TempDir dir;
    const fs::path shipped = FindContentDir();
    fs::create_directories(dir / "catalogue");
    fs::create_directories(dir / "courses");
    fs::copy_file(shipped / "catalogue" / "levels.json", dir / "catalogue" / "levels.json");
    { std::ofstream(dir / "courses" / "River1_1.json") << "{\"par\": 3}\n"; }  // stale, not even a course
    nlohmann::json tuned = nlohmann::json::parse(Read(shipped / "courses" / "River1_2.json"));
    tuned["handTuned"] = true;
    tuned["cup"]["position"][0] = 0.1;
    const std::string byHand = tuned.dump(1) + "\n";
    { std::ofstream(dir / "courses" / "River1_2.json") << byHand; }

    EXPECT_EQ(GenerateCommand({"--content", dir.Path().string(), "--only", "River1_1,River1_2", "--jobs", "1"}), 0);
    EXPECT_EQ(Read(dir / "courses" / "River1_1.json"), Read(shipped / "courses" / "River1_1.json"));
    EXPECT_EQ(Read(dir / "courses" / "River1_2.json"), byHand);
}

}  // namespace
}  // namespace golf::courses
