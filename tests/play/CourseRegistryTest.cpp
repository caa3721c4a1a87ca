/*
 * Registers folders of course files as named resources and checks what is registered, what is
 * reported and what a load builds. Most tests lay out a temporary content folder with a courses
 * subfolder, copy parser fixtures into it under new names and call RegisterCourses on it. By
 * default a file is checked while registering; with OnFirstUse its faults show up at the first
 * Instantiate. The last test goes on to a shipped course and follows it from resource to live
 * level and through its shutdown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/play/PlayLayers.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/level/Level.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::GameObject;

// The log and the resources are reached through static calls and so outlive a single test. SetUp
// clears the log, or a line from an earlier test could satisfy Contains. It does not clear the
// resources, so the tests that add courses use names of their own, such as Reg_Good and Lazy_Good;
// keep new names distinct too.
class CourseRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
    }
};

TEST_F(CourseRegistryTest, BadFilesAreReportedAndLeftOut) {
    testing_support::TempDir dir;
    fs::create_directories(dir / "courses");
    fs::copy_file("tests/play/fixtures/valid_minimal.json", dir / "courses/Reg_Good.json");
    fs::copy_file("tests/play/fixtures/platform_speed_text.json", dir / "courses/Reg_Bad.json");
    // Must be passed over in silence: it appears neither among the registered names nor among the
    // errors.
    std::ofstream(dir / "courses/notes.txt") << "not a course";

    auto result = golf::RegisterCourses(dir.Path());
    EXPECT_EQ(result.registered, std::vector<std::string>{"Reg_Good"});
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], "Reg_Bad.json: elements[1].SpeedX: expected a number, found a string");
    EXPECT_TRUE(eng::Log::Contains("Reg_Bad.json: elements[1].SpeedX"));
    EXPECT_TRUE(eng::Resources::Has("Reg_Good"));
    EXPECT_FALSE(eng::Resources::Has("Reg_Bad"));
}

// Resources are keyed by the bare file name, without the subfolder, so match/Reg_Nested and
// other/Reg_Nested collide. Both are copies of one fixture, so the test does not pin which of them
// is kept.
TEST_F(CourseRegistryTest, SubfoldersAreRegisteredAndASecondFileOfOneNameIsRefused) {
    testing_support::TempDir dir;
    fs::create_directories(dir / "courses/match");
    fs::create_directories(dir / "courses/other");
    fs::copy_file("tests/play/fixtures/valid_minimal.json", dir / "courses/match/Reg_Nested.json");
    fs::copy_file("tests/play/fixtures/valid_minimal.json", dir / "courses/other/Reg_Nested.json");

    auto result = golf::RegisterCourses(dir.Path());
    EXPECT_EQ(result.registered, std::vector<std::string>{"Reg_Nested"});
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], "Reg_Nested.json: another course file has the same name");
    EXPECT_TRUE(eng::Resources::Has("Reg_Nested"));
}

// Registered by name only: a file is read at its first load, so what it says then is what gets built, and a
// malformed one gives no course (and its error in the log) instead of a course missing parts.
TEST_F(CourseRegistryTest, OnFirstUseReadsEachFileAtItsFirstLoad) {
    testing_support::TempDir dir;
    fs::create_directories(dir / "courses");
    // Both files start out malformed, so the empty error list below shows that registering did not
    // parse them. The names come back sorted, although Lazy_Good was written first.
    fs::copy_file("tests/play/fixtures/platform_speed_text.json", dir / "courses/Lazy_Good.json");
    fs::copy_file("tests/play/fixtures/platform_speed_text.json", dir / "courses/Lazy_Bad.json");

    auto result = golf::RegisterCourses(dir.Path(), golf::CourseLoad::OnFirstUse);
    EXPECT_EQ(result.registered, (std::vector<std::string>{"Lazy_Bad", "Lazy_Good"}));
    EXPECT_TRUE(result.errors.empty());
    EXPECT_FALSE(eng::Log::Contains("Lazy_Bad.json"));  // nothing read yet

    // Mends the file between registering and loading. copy_file fails on an existing target unless
    // told to overwrite it.
    fs::copy_file("tests/play/fixtures/valid_minimal.json", dir / "courses/Lazy_Good.json",
                  fs::copy_options::overwrite_existing);
    eng::World world;
    GameObject* good = eng::Resources::Instantiate("Lazy_Good");
    ASSERT_NE(good, nullptr);
    EXPECT_NE(good->transform().Find("Cup"), nullptr);
    EXPECT_EQ(eng::Resources::Instantiate("Lazy_Bad"), nullptr);
    EXPECT_TRUE(eng::Log::Contains("Lazy_Bad.json: elements[1].SpeedX: expected a number, found a string"));

    fs::remove(dir / "courses/Lazy_Good.json");  // a second load reuses the first one's reading
    EXPECT_NE(eng::Resources::Instantiate("Lazy_Good"), nullptr);
}

TEST_F(CourseRegistryTest, MissingFolderIsAnErrorNotACrash) {
    testing_support::TempDir dir;
    auto result = golf::RegisterCourses(dir / "nothing-here");
    EXPECT_TRUE(result.registered.empty());
    EXPECT_EQ(result.errors.size(), 1u);
}

TEST_F(CourseRegistryTest, ContentFolderComesFromTheEnvironmentFirst) {
    testing_support::TempDir dir;
    fs::create_directories(dir / "courses");
    // The final 1 lets setenv replace a value that is already set. The check after it is an
    // EXPECT, so a failure still reaches unsetenv and the variable does not leak into later tests.
    setenv("GOLF_CONTENT_DIR", dir.Path().c_str(), 1);
    EXPECT_EQ(golf::FindContentDir(), dir.Path());
    unsetenv("GOLF_CONTENT_DIR");
    EXPECT_NE(golf::FindContentDir(), dir.Path());
    EXPECT_TRUE(fs::exists(golf::FindContentDir() / "courses" / "Test_Flat.json"));
}

// The expected numbers below are those written in Test_Flat.json, so a change to that course has
// to be matched here.
TEST_F(CourseRegistryTest, LoadingTheResourceBuildsTheCourse) {
    golf::RegisterCourses(golf::FindContentDir());
    eng::World world;
    GameObject* course = eng::Resources::Instantiate("Test_Flat");
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->name(), "Test_Flat");
    auto* level = course->GetComponent<golf::Level>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level, golf::Level::Instance);
    EXPECT_EQ(level->par, 3);

    eng::Transform* cup = course->transform().Find("Cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->position(), eng::Vector3(0, 0, 6));
    // A slash in the path steps down to a child: OutOfBounds_0 sits under OutOfBounds.
    eng::Transform* oob = course->transform().Find("OutOfBounds/OutOfBounds_0");
    ASSERT_NE(oob, nullptr);
    EXPECT_EQ(oob->gameObject().layer(), golf::layers::GameOverTrigger);
    eng::Transform* zone = course->transform().Find("AI_Zones/TeeZone");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->gameObject().layer(), golf::layers::AIZones);
    ASSERT_EQ(zone->childCount(), 1);
    EXPECT_EQ(zone->GetChild(0)->gameObject().tag(), "AI_Target");
    EXPECT_EQ(zone->GetChild(0)->position(), eng::Vector3(0, 0, 6));

    // The scenery lives while the level does, and the sky is the level's once it starts.
    world.Step(0.02f);
    ASSERT_NE(level->landscapeObject, nullptr);
    EXPECT_EQ(level->landscapeObject->transform().position(), eng::Vector3(0, 0, 4));
    ASSERT_NE(world.Service<eng::Sky>(), nullptr);
    EXPECT_EQ(world.Service<eng::Sky>()->material, "River");
    // Kept because level->landscapeObject is null after the shutdown. The pointer may dangle by
    // then, so it is only compared with the addresses of the remaining objects and not
    // dereferenced.
    GameObject* scenery = level->landscapeObject;
    course->SetActive(false);
    world.Step(0.02f);
    EXPECT_EQ(level->landscapeObject, nullptr);
    for (GameObject* o : world.Objects()) EXPECT_NE(o, scenery);
}

}  // namespace
