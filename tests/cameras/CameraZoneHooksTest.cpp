/*
 * Loads course files, builds them into a world and compares the zone components with the parsed
 * data. The hooks are installed on the world before the course is built, so that the build can
 * give the zones their cameras. The parsed course is both the input and the expectation, so the
 * checks cover the transfer into components and not whether the file's values make sense.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cameras/CameraZone.h"
#include "game/cameras/PointerZone.h"
#include "game/cameras/ZoneSetup.h"
#include "game/play/course/CourseBuilder.h"
#include "game/play/course/CourseHooks.h"
#include "game/play/course/CourseParser.h"
#include "game/scenes/CameraZoneHooks.h"

namespace {

// A failed load records the error and returns an empty course instead of reading an empty
// optional. The caller's check for zones then ends the test.
golf::CourseData Load(const std::string& file) {
    golf::CourseParseResult parsed = golf::LoadCourseFile(std::string(GOLF_SOURCE_DIR) + "/content/courses/" + file);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.course.value_or(golf::CourseData{});
}

// The component on the course object at `path`, or null.
template <class T>
T* ComponentAt(eng::GameObject& root, const std::string& path) {
    eng::Transform* t = root.transform().Find(path);
    // A missing object and an object without the component both give null, so a failed check does
    // not tell which of them it was.
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

class CourseZones : public ::testing::TestWithParam<const char*> {};

TEST_P(CourseZones, EveryZoneOfTheCourseFileGetsItsCameraComponents) {
    golf::CourseData course = Load(GetParam());
    // This fails only when both lists are empty; a course with one kind of zone passes, and the
    // loop for the other kind does nothing.
    ASSERT_FALSE(course.cameraZones.empty() && course.pointerZones.empty()) << "the file has zones to check";
    eng::World world;
    golf::CameraZoneHooks::Install(world);
    eng::GameObject& root = golf::CourseBuilder::Build(world, course);

    for (const golf::CameraZoneData& data : course.cameraZones) {
        auto* zone = ComponentAt<golf::CameraZone>(root, "CameraZones/" + data.name);
        ASSERT_NE(zone, nullptr) << data.name;
        EXPECT_EQ(zone->EnterZoneSpeedMinThreshold, data.EnterZoneSpeedMinThreshold);
        EXPECT_EQ(zone->StayZoneSpeedMinThreshold, data.StayZoneSpeedMinThreshold);
        EXPECT_EQ(zone->MinSpeedTimeThreshold, data.MinSpeedTimeThreshold);
        ASSERT_NE(zone->ZoneCamerasRoot, nullptr);
        EXPECT_FALSE(zone->ZoneCamerasRoot->gameObject().activeSelf()) << "zone cameras start off";
        // The argument true includes inactive objects. It is needed because the cameras' root has
        // just been checked to be off.
        auto cameras = zone->ZoneCamerasRoot->gameObject().GetComponentsInChildren<eng::VirtualCamera>(true);
        // The sizes must match before the loop, which uses one index for both lists and so also
        // requires the cameras to keep the order of the data.
        ASSERT_EQ(cameras.size(), data.cameras.size());
        for (size_t i = 0; i < cameras.size(); ++i) {
            EXPECT_EQ(cameras[i]->priority, golf::kZoneCameraPriority);
            EXPECT_NEAR(eng::Distance(cameras[i]->transform().position(), data.cameras[i].position), 0, 1e-4f);
        }
    }
    for (const golf::PointerZoneData& data : course.pointerZones) {
        auto* zone = ComponentAt<golf::PointerZone>(root, "PointerZones/" + data.name);
        ASSERT_NE(zone, nullptr) << data.name;
        EXPECT_EQ(zone->isCup, data.isCup);
        // Only the presence of a point is compared here, not its position.
        EXPECT_EQ(zone->pointAt != nullptr, data.pointAt.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CourseZones, ::testing::Values("Test_Flat.json", "Test_Platforms.json"),
                         [](const auto& info) { return "course" + std::to_string(info.index); });

}  // namespace
