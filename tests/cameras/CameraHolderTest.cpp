/*
 * Checks how the camera rig closes in on the ball, how turn input changes its yaw, and how its
 * starting angles come back. The scene's ball and inputs are set by hand and time advances in
 * frames of a chosen length, so the expected positions and angles can be computed exactly.
 */
#include <gtest/gtest.h>

#include "RigTestScene.h"

namespace {

using golf::test::RigTestScene;

struct FollowCase {
    float repositionSpeed;
    float framesPerSecond;
    // The share is speed divided by frame rate, capped at 1: 5 / 60 is 1/12, while 5 / 3.5 would
    // be 1.43 and counts as 1.
    float fractionPerFrame;
};

class RigFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(RigFollow, CoversAFixedShareOfTheRemainingDistanceEachFrame) {
    const FollowCase& c = GetParam();
    RigTestScene scene(c.repositionSpeed);
    scene.ball.transform().SetPosition({12, 0, -24});
    eng::Vector3 gap = scene.ball.transform().position() - scene.rigObject.transform().position();
    for (int frame = 0; frame < 3; ++frame) {
        scene.Frames(1, 1 / c.framesPerSecond);
        eng::Vector3 next = scene.ball.transform().position() - scene.rigObject.transform().position();
        EXPECT_NEAR(eng::Distance(next, gap * (1 - c.fractionPerFrame)), 0, 1e-4f) << "frame " << frame;
        // The next frame is measured from the gap really left, so the distance shrinks by the same
        // factor each time and not by the same length.
        gap = next;
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, RigFollow,
                         ::testing::Values(FollowCase{5, 60, 1.0f / 12}, FollowCase{5, 5, 1},  // onto the ball
                                           FollowCase{5, 3.5f, 1},                             // never past it
                                           FollowCase{2, 10, 0.2f}, FollowCase{0, 60, 0}));

TEST(CameraHolder, DoesNothingWithoutAPlayerBall) {
    RigTestScene scene;
    scene.rigObject.transform().SetPosition({1, 2, 3});
    scene.inputs.ball = nullptr;
    // Turn input is given too, to show that without a ball the rig neither moves nor turns.
    scene.inputs.turn = 1;
    scene.Frames(10, 1.0f / 60);
    EXPECT_EQ(scene.rigObject.transform().position(), eng::Vector3(1, 2, 3));
    EXPECT_NEAR(eng::DeltaAngle(scene.Yaw(), 0), 0, 1e-3f);
}

struct TurnCase {
    float input;
    bool locked;
    float degreesPerSecond;
};

class RigTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RigTurn, YawRateFollowsInputUnlessLocked) {
    const TurnCase& c = GetParam();
    RigTestScene scene;
    scene.rigObject.transform().SetEulerAngles({0, 40, 0});
    scene.manager.IsCameraLocked = c.locked;
    scene.inputs.turn = c.input;
    scene.Frames(30, 1.0f / 60);  // half a second
    // A rate of -100 for half a second takes the yaw from 40 to -10, which may read as 350.
    // DeltaAngle compares across that wrap.
    EXPECT_NEAR(eng::DeltaAngle(40, scene.Yaw()), c.degreesPerSecond * 0.5f, 0.01f);
    EXPECT_NEAR(scene.rigObject.transform().eulerAngles().x, 0, 1e-3f) << "only the yaw turns";
}

INSTANTIATE_TEST_SUITE_P(Cameras, RigTurn,
                         ::testing::Values(TurnCase{1, false, -100}, TurnCase{-1, false, 100},
                                           TurnCase{0.25f, false, -25}, TurnCase{0, false, 0},
                                           TurnCase{1, true, 0},  // a sideways finger does not turn a locked rig
                                           TurnCase{-0.6f, true, 0}));

TEST(CameraHolder, RotationSettingsValueSetsRateAndDirection) {
    RigTestScene scene;
    // A positive value turns the rig the opposite way from the default, where input 1 gave -100
    // degrees per second.
    scene.holder.RotationSettingsValue = 60;
    scene.inputs.turn = 1;
    scene.Frames(60, 1.0f / 60);
    EXPECT_NEAR(eng::DeltaAngle(0, scene.Yaw()), 60, 0.01f);
}

TEST(CameraHolder, ResetCameraRestoresTheStartingAngles) {
    eng::World world;
    auto& rig = world.CreateObject("CameraRig");
    // The angles are set before the holder is added because those are the ones it restores; the
    // later 10 degrees must not count.
    rig.transform().SetEulerAngles({0, 135, 0});
    auto& holder = rig.AddComponent<golf::CameraHolder>();
    rig.transform().SetEulerAngles({0, 10, 0});
    holder.ResetCamera();
    EXPECT_NEAR(rig.transform().eulerAngles().y, 135, 1e-3f);
}

}  // namespace
