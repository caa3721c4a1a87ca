/*
 * Feeds course descriptions to the parser: broken ones must be refused with an error that names
 * the file and usually the field, sound ones must come out with the right values. The refusals run
 * as one parameterized test over a table of fixture files. Sound courses come from a fixture, from
 * the content folder and from inline text, which goes to ParseCourse with a name of its own. ok()
 * tells whether the error or the course is worth looking at, so it is checked first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"

namespace {

namespace fs = std::filesystem;
using golf::LoadCourseFile;

// Relative, so the tests must be run from the folder that holds tests/.
const fs::path kFixtures = "tests/play/fixtures";

// One refused course. file is relative to kFixtures and also supplies the case's name; error is a
// prefix, so the tail of a long message can change without touching the table.
struct Malformed {
    const char* file;
    const char* error;  // the whole message starts with this
};

class MalformedCourse : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedCourse, NamesTheFileAndTheField) {
    const Malformed& m = GetParam();
    auto result = LoadCourseFile(kFixtures / m.file);
    ASSERT_FALSE(result.ok());
    // rfind from position 0 can match only at the very start, so a result of 0 means the message
    // begins with m.error. A message with the right reason but another file or field in front
    // fails.
    EXPECT_EQ(result.error.rfind(m.error, 0), 0u) << result.error;
}

// The file's stem names the case, so missing_world.json runs as missing_world. GoogleTest wants
// these names unique and made of letters, digits and underscores: list a fixture once and keep
// dashes out of its name. Indexes in the errors count from 0, so elements[1] is the second
// element.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedCourse,
    ::testing::Values(
        Malformed{"missing_world.json", "missing_world.json: world: missing"},
        Malformed{"unknown_world.json", "unknown_world.json: world: expected one of \"Desert\""},
        Malformed{"platform_speed_text.json",
                  "platform_speed_text.json: elements[1].SpeedX: expected a number, found a string"},
        Malformed{"platform_bad_mode.json", "platform_bad_mode.json: elements[1].Direction: expected one of \"X\""},
        Malformed{"platform_limits_crossed.json",
                  "platform_limits_crossed.json: elements[1].MaxX: must be above the lower limit"},
        Malformed{"booster_without_power.json", "booster_without_power.json: elements[0].boosterPower: missing"},
        Malformed{"teleporter_without_exit.json", "teleporter_without_exit.json: elements[2].Teleporter_Out: missing"},
        Malformed{"jump_speed_bool.json",
                  "jump_speed_bool.json: elements[2].JumpSpeed: expected a number, found a boolean"},
        Malformed{"forward_booster_without_direction.json",
                  "forward_booster_without_direction.json: elements[2].myDirection: missing"},
        Malformed{"element_unknown_type.json", "element_unknown_type.json: elements[2].type: expected one of"},
        Malformed{"cup_off_green.json", "cup_off_green.json: cup.position: the cup must lie on a green"},
        Malformed{"unknown_field.json", "unknown_field.json: walss: unknown field"},
        Malformed{"outline_two_points.json", "outline_two_points.json: greens[1].outline: expected at least 3 points"},
        Malformed{"outline_crossing.json", "outline_crossing.json: greens[1].outline: edges cross each other"},
        Malformed{"oob_flat_size.json", "oob_flat_size.json: outOfBounds[0].size: expected three numbers above 0"},
        Malformed{"unknown_tutorial.json", "unknown_tutorial.json: tutorials[0]: expected \"FirstHoleTut\""},
        Malformed{"pointer_zone_without_target.json",
                  "pointer_zone_without_target.json: pointerZones[0].pointAt: missing"},
        Malformed{"ai_zone_without_targets.json",
                  "ai_zone_without_targets.json: aiZones[0].targets: expected at least one entry"},
        Malformed{"tee_two_numbers.json", "tee_two_numbers.json: tee: expected an array of 3 numbers"},
        Malformed{"par_zero.json", "par_zero.json: par: expected a whole number of at least 1"},
        Malformed{"broken_json.json", "broken_json.json: not valid JSON"},
        Malformed{"no_such_file.json", "no_such_file.json: cannot be read"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return fs::path(info.param.file).stem().string(); });

TEST(CourseParser, TheFixturesBaseCourseIsValid) {
    // The malformed files are this one with one fault each; it must pass for their errors to mean anything.
    auto result = LoadCourseFile(kFixtures / "valid_minimal.json");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.course->name, "valid_minimal");
    EXPECT_EQ(result.course->par, 4);  // the level's par when the file gives none
    ASSERT_EQ(result.course->elements.size(), 2u);
    // std::get throws if the element holds another kind of settings, which fails the test. The
    // size is asserted first so that index 1 exists.
    const auto& platform = std::get<golf::MovingPlatformData>(result.course->elements[1].settings);
    EXPECT_EQ(platform.MaxX, 5);
    EXPECT_TRUE(platform.Wait);
}

TEST(CourseParser, EveryShippedCourseIsValid) {
    int count = 0;
    // Looks at the courses folder itself, not at its subfolders.
    for (const auto& entry : fs::directory_iterator(golf::FindContentDir() / "courses")) {
        if (entry.path().extension() != ".json") continue;
        auto result = LoadCourseFile(entry.path());
        EXPECT_TRUE(result.ok()) << result.error;
        ++count;
    }
    // Without this a folder with no courses would pass, as the loop would have checked nothing.
    EXPECT_GT(count, 0);
}

// Words in the text become numbers in the settings: "Z" is read as Direction 2 and "Left" as
// myDirection 2. The cup height starts from the first outline point, whose z is -2: the cup's z of
// 3 lies 5 units on, so 1 + 0.1 * 5 = 1.5.
TEST(CourseParser, ReadsElementFieldsUnderTheirComponentNames) {
    auto result = golf::ParseCourse("inline.json", R"({
        "world": "Space", "tee": [0, 0.11, 0], "cup": {"position": [0, 3], "radius": 0.25},
        "greens": [{"outline": [[-2, -2], [2, -2], [2, 5], [-2, 5]], "height": 1, "slope": [0, 0.1]}],
        "elements": [
          {"type": "MovingPlatform", "position": [0, 0, 0], "size": [1, 1, 1], "Direction": "Z", "SpeedY": 3,
           "MinZ": -1, "MaxZ": 4, "Wait": false},
          {"type": "ForwardBooster", "position": [0, 0, 0], "size": [1, 1, 1], "myDirection": "Left"},
          {"type": "Teleporter", "position": [0, 0, 0], "size": [1, 1, 1],
           "Teleporter_Out": {"position": [1, 2, 3], "rotation": [0, 90, 0]}},
          {"type": "RotateObject", "position": [0, 0, 0], "size": [1, 1, 1], "time": 45}
        ]})");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& c = *result.course;
    auto p = std::get<golf::MovingPlatformData>(c.elements[0].settings);
    EXPECT_EQ(p.Direction, 2);
    EXPECT_EQ(p.SpeedY, 3);
    EXPECT_EQ(p.MinZ, -1);
    EXPECT_FALSE(p.Wait);
    EXPECT_EQ(std::get<golf::ForwardBoosterData>(c.elements[1].settings).myDirection, 2);
    EXPECT_EQ(std::get<golf::TeleporterData>(c.elements[2].settings).Teleporter_Out.position, eng::Vector3(1, 2, 3));
    EXPECT_EQ(std::get<golf::RotateObjectData>(c.elements[3].settings).time, 45);
    // The cup sits on the sloped green: 1 + 0.1 per unit of z from the first outline point.
    EXPECT_NEAR(c.CupHeight(), 1.5f, 1e-5f);
    // The text gives no sky, so this material has to follow from "world".
    EXPECT_EQ(c.sky.material, "Space");
}

}  // namespace
