/*
 * Brings a ball into a pointer zone and checks whether the camera manager begins to turn the rig
 * towards an object. The zone reacts only to a body with the ball's tag that is not kinematic, and
 * only while CinemaVal does not forbid it. It hands the manager a speed and a target, and the
 * manager turns the rig over the following frames until it is touched. The tests reach the manager
 * through its static Instance.
 */
#include <gtest/gtest.h>

#include "ZoneTestScene.h"
#include "game/cameras/CameraHolder.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/PointerZone.h"

namespace {

using golf::test::ZoneTestScene;

struct PointerCase {
    const char* what;
    int cinemaVal;  // -1: not stored
    const char* tag;
    bool kinematic;
    bool isCup;
    bool cupInScene;
    const char* expectedTarget;  // "PointAt", "Cup" or "" for no turn
    // 4 is the manager's own speed, seen when the zone does nothing; 3 is the speed the zone sets.
    int expectedSpeed;
};

class PointerZoneEntry : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerZoneEntry, StartsTheAutomaticTurnOnlyForTheMovingBallWhenAllowed) {
    const PointerCase& c = GetParam();
    ZoneTestScene scene(c.tag);
    // Stored before the zone is added, because the zone reads the value when it is enabled.
    if (c.cinemaVal >= 0) eng::PlayerPrefs::SetInt("CinemaVal", c.cinemaVal);
    if (c.cupInScene) scene.inputs.cup = &scene.world.CreateObject("Cup");
    scene.AddPointerZone(c.isCup, true);
    scene.body.SetKinematic(c.kinematic);
    // The ball spends two frames outside before it is put at x = 10, so the zone sees it enter.
    scene.Frames(2);
    scene.ball.transform().SetPosition({10, 0, 0});
    scene.Frames(2);
    golf::CameraManager& manager = *golf::CameraManager::Instance;
    bool turns = std::string(c.expectedTarget) != "";
    EXPECT_EQ(manager.shouldRotate, turns) << c.what;
    // Checked apart from the turn, because a cup zone without a cup has already set the speed to 3
    // when it finds nothing to point at.
    EXPECT_EQ(manager.speedRotation, c.expectedSpeed) << c.what;
    if (turns) {
        ASSERT_NE(manager.pointAtObject, nullptr) << c.what;
        EXPECT_EQ(manager.pointAtObject->name(), c.expectedTarget) << c.what;
    } else {
        EXPECT_EQ(manager.pointAtObject, nullptr) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, PointerZoneEntry,
    ::testing::Values(PointerCase{"the ball turns the view to it", -1, "ball", false, false, false, "PointAt", 3},
                      PointerCase{"CinemaVal 1 allows it", 1, "ball", false, false, false, "PointAt", 3},
                      PointerCase{"CinemaVal 0 never turns", 0, "ball", false, false, true, "", 4},
                      PointerCase{"a bot's ball does not count", -1, "ballbot", false, false, false, "", 4},
                      PointerCase{"a kinematic ball does not count", -1, "ball", true, false, false, "", 4},
                      PointerCase{"a cup zone looks at the cup", -1, "ball", false, true, true, "Cup", 3},
                      PointerCase{"a cup zone without a cup stops after the speed", -1, "ball", false, true, false, "",
                                  3}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PointerZone, CinemaValIsReadWhenTheZoneIsEnabled) {
    ZoneTestScene scene;
    golf::PointerZone& zone = scene.AddPointerZone(false, true);
    EXPECT_TRUE(zone._cameraSwitch);
    eng::PlayerPrefs::SetInt("CinemaVal", 0);
    // A new stored value does not reach a zone that is already enabled; it takes switching the
    // zone off and on again.
    EXPECT_TRUE(zone._cameraSwitch);
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    EXPECT_FALSE(zone._cameraSwitch);
}

TEST(PointerZone, TheTurnReachesThePointAndATouchEndsIt) {
    ZoneTestScene scene;
    scene.AddPointerZone(false, true);
    scene.body.SetVelocity({4, 0, 0});
    // 150 frames of 0.02 s are 3 s, in which the ball covers 12 units and the turn has time to
    // come near its goal.
    scene.Frames(150);
    golf::CameraManager& manager = *golf::CameraManager::Instance;
    ASSERT_TRUE(manager.shouldRotate);
    eng::Transform& rig = scene.rig.holder->transform();
    eng::Vector3 toPoint = manager.pointAtObject->transform().position() - rig.position();
    // The height is dropped so that only the heading counts. The view looks against the rig's
    // forward, hence the minus in the check.
    toPoint.y = 0;
    EXPECT_LT(eng::Angle(-rig.forward(), toPoint), 15) << "the view looks at the point";
    eng::InputFeed::TouchDown(0, {50, 50});
    // The touch is only queued in the feed; the step is needed for it to reach the manager.
    scene.Frames(1);
    EXPECT_FALSE(manager.shouldRotate);
}

}  // namespace
