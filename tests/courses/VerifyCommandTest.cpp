/*
 * Runs the verify command on a small content folder and checks that it passes good holes and fails
 * each kind of damage. The fixture copies the catalogues and three holes into a temporary folder.
 * The test then edits one file at a time, expects exit code 1, and puts the old text back before
 * the next fault. A final pass with code 0 shows that the folder was restored.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/play/course/CourseRegistry.h"
#include "tools/courses/Commands.h"

namespace golf::courses {
namespace {

namespace fs = std::filesystem;

// A content folder of its own with the catalogues, the first two holes of River 1 and the first race hole.
class VerifyCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("golf-verify-" + std::to_string(::getpid()));
        fs::create_directories(dir / "courses");
        fs::create_directories(dir / "catalogue");
        const fs::path source = FindContentDir();
        fs::copy_file(source / "catalogue" / "levels.json", dir / "catalogue" / "levels.json");
        fs::create_directories(dir / "courses" / "match");
        fs::copy_file(source / "matches.json", dir / "matches.json");
        for (const char* hole : {"River1_1", "River1_2", "match/Race_01"})
            fs::copy_file(source / "courses" / (std::string(hole) + ".json"),
                          dir / "courses" / (std::string(hole) + ".json"));
    }
    void TearDown() override { fs::remove_all(dir); }
    int Verify() {
        // The race hole is selected by its bare name, although its file lies in the match
        // subfolder.
        return VerifyCommand({"--content", dir.string(), "--only", "River1_1,River1_2,Race_01", "--jobs", "2"});
    }
    // Takes the hole as a path below courses, without the extension.
    void Edit(const std::string& hole, const std::function<void(nlohmann::json&)>& change) {
        const fs::path file = dir / "courses" / (hole + ".json");
        nlohmann::json j = nlohmann::json::parse(std::ifstream(file));
        change(j);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Verify reads it.
        std::ofstream(file) << j.dump();
    }
    fs::path dir;
};

TEST_F(VerifyCommandTest, PassesTheShippedHolesAndFailsEachKindOfFault) {
    // The untouched folder must pass first, or the failures below would prove nothing.
    EXPECT_EQ(Verify(), 0);
    const struct {
        const char* hole;
        std::function<void(nlohmann::json&)> change;
    } faults[] = {
        {"River1_2", [](nlohmann::json& j) { j["solution"]["strokes"][0]["value"] = 0.0; }},  // the replay misses
        {"River1_2", [](nlohmann::json& j) { j.erase("solution"); }},
        {"River1_2", [](nlohmann::json& j) { j["par"] = 5; }},  // not the catalogue's par
        {"River1_2", [](nlohmann::json& j) { j["tutorials"] = {"HoleInOneTut"}; }},
        {"River1_2", [](nlohmann::json& j) { j["walls"][0]["height"] = "high"; }},  // not a course
        {"match/Race_01", [](nlohmann::json& j) { j["aiZones"][0]["targets"][0]["HitPower"] = 0.02; }},
        {"match/Race_01", [](nlohmann::json& j) { j.erase("aiZones"); }},  // the bots have nowhere to aim
    };
    for (size_t i = 0; i < std::size(faults); ++i) {
        const fs::path file = dir / "courses" / (std::string(faults[i].hole) + ".json");
        // The raw text is kept, not the parsed JSON, so the file is restored byte for byte.
        const std::string before = [&] {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        Edit(faults[i].hole, faults[i].change);
        EXPECT_EQ(Verify(), 1) << "fault " << i;
        // Restoring inside the loop keeps the faults apart: each run of Verify sees exactly one.
        std::ofstream(file) << before;
    }
    // River1_1 is good, so the unknown name alone must bring the failure.
    EXPECT_EQ(VerifyCommand({"--content", dir.string(), "--only", "River1_1,Race_99"}), 1) << "no such hole";
    fs::remove(dir / "courses" / "River1_2.json");
    EXPECT_EQ(Verify(), 1);  // a hole of the catalogue without its file
    fs::copy_file(FindContentDir() / "courses" / "River1_2.json", dir / "courses" / "River1_2.json");
    EXPECT_EQ(Verify(), 0);
}

}  // namespace
}  // namespace golf::courses
