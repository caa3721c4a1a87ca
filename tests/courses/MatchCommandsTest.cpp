/*
 * Runs the match commands as functions and checks their exit codes together with their effect on
 * disk. Here 2 stands for bad usage or input a command cannot work on, and 1 for a verification
 * that found faults. Each test works in a temporary folder, so the committed content is never
 * touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"
#include "tools/courses/Commands.h"

namespace golf::courses {
namespace {

TEST(MatchCommandsTest, BadUsageIsRefusedBeforeAnyWork) {
    eng::Log::SetEcho(false);
    testing_support::TempDir empty;
    struct Case {
        // A plain function pointer lets one table hold all three commands, since they share a
        // signature.
        int (*command)(const Args&);
        Args args;
    };
    const Case cases[] = {
        {GenerateMatchCommand, {"--seed", "twelve", "--content", empty.Path().string()}},
        {GenerateMatchCommand, {"--fast"}},
        {CalibrateCommand, {"--seed", "3"}},                       // calibrate takes no seed
        {CalibrateCommand, {"--content", empty.Path().string()}},  // no matches.json there
        {VerifyMatchCommand, {"Race_01"}},                         // verify-match checks them all
    };
    for (const Case& c : cases) EXPECT_EQ(c.command(c.args), 2) << (c.args.empty() ? "" : c.args[0]);
    // Nothing was written into the empty folder.
    EXPECT_TRUE(std::filesystem::is_empty(empty.Path()));
}

TEST(MatchCommandsTest, AMissingOrBrokenHoleIsReportedAndLeftAsItIs) {
    eng::Log::SetEcho(false);
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "courses/match");
    std::filesystem::copy_file(std::filesystem::path(GOLF_SOURCE_DIR) / "content/matches.json", dir / "matches.json");
    // The text is valid JSON but not a usable course, so the failure comes after parsing the text
    // itself.
    const std::string broken = "{ \"world\": \"Mars\" }\n";
    { std::ofstream(dir / "courses/match/Race_01.json") << broken; }
    EXPECT_EQ(CalibrateCommand({"--content", dir.Path().string(), "Race_01"}), 2);
    // Race_02 has no file in this folder, and gives the same exit code as the broken Race_01.
    EXPECT_EQ(CalibrateCommand({"--content", dir.Path().string(), "Race_02"}), 2);
    std::ifstream in(dir / "courses/match/Race_01.json");
    // A byte for byte comparison shows that the failed calibration did not rewrite the file.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), broken);
    EXPECT_EQ(VerifyMatchCommand({"--content", dir.Path().string()}), 1);
}

}  // namespace
}  // namespace golf::courses
