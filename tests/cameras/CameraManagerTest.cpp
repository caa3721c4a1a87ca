/*
 * Checks that the manager remembers the rig's rotation at each shot and can restore it, and that
 * its automatic turn swings the view towards a target until a touch or the target's destruction
 * ends it. Shots are raised through the scene's inputs, touches through the input feed, and both
 * take effect on the rig that the holder also turns. The automatic turn needs both pointAtObject
 * and shouldRotate set.
 */
#include <gtest/gtest.h>

#include "RigTestScene.h"
#include "engine/input/InputFeed.h"

namespace {

using golf::test::RigTestScene;
constexpr float kFrame = 1.0f / 60;

TEST(CameraManager, IsTheInstanceAndFindsTheHolderOnItsObject) {
    RigTestScene scene;
    EXPECT_EQ(golf::CameraManager::Instance, &scene.manager);
    eng::World world;
    // The manager is added before the holder it has to find, so both are made within one build and
    // the link is checked after it ends.
    world.BeginBuild();
    auto& rig = world.CreateObject("rig");
    auto& manager = rig.AddComponent<golf::CameraManager>();
    auto& holder = rig.AddComponent<golf::CameraHolder>();
    world.EndBuild();
    EXPECT_EQ(manager.cameraHolder, &holder);
    EXPECT_EQ(golf::CameraManager::Instance, &manager) << "the last one created wins";
}

TEST(CameraManager, ResetShotCameraRestoresTheRotationOfTheLastShot) {
    RigTestScene scene;
    scene.inputs.turn = 1;
    // The second shot has to replace the first one's rotation, and 300 also covers a yaw beyond
    // half a turn.
    const float shotYaws[] = {25, 300};
    for (float shotYaw : shotYaws) {
        scene.rigObject.transform().SetEulerAngles({0, shotYaw, 0});
        scene.inputs.shot.Raise();
        // Twenty frames at 100 degrees per second turn the rig by about 33 degrees, enough for the
        // check below that it really moved.
        scene.Frames(20, kFrame);  // the player turns away after the shot
        ASSERT_GT(std::fabs(eng::DeltaAngle(shotYaw, scene.Yaw())), 20);
        golf::CameraManager::Instance->ResetShotCamera();
        EXPECT_NEAR(eng::DeltaAngle(shotYaw, scene.Yaw()), 0, 1e-3f);
    }
}

TEST(CameraManager, StopsRememberingShotsWhenDisabled) {
    RigTestScene scene;
    scene.rigObject.transform().SetEulerAngles({0, 50, 0});
    scene.inputs.shot.Raise();
    // The shot at 50 degrees is raised while enabled and the one at 80 while disabled. Getting 50
    // back shows that the second was ignored and that restoring still works.
    scene.manager.SetEnabled(false);
    scene.rigObject.transform().SetEulerAngles({0, 80, 0});
    scene.inputs.shot.Raise();
    scene.manager.ResetShotCamera();
    EXPECT_NEAR(scene.Yaw(), 50, 1e-3f);
}

struct AutoTurnCase {
    eng::Vector3 target;
    // GoogleTest finds this by argument lookup and prints the target in test output instead of raw
    // bytes.
    friend void PrintTo(const AutoTurnCase& c, std::ostream* os) {
        *os << "target (" << c.target.x << ", " << c.target.y << ", " << c.target.z << ")";
    }
};

class AutoTurn : public ::testing::TestWithParam<AutoTurnCase> {};

// The view looks back along the rig, so after the turn the negated forward axis points at the target.
TEST_P(AutoTurn, TurnsTheViewTowardsTheTargetUntilATouch) {
    RigTestScene scene;
    scene.ball.transform().SetPosition({0, 0, 0});
    auto& target = scene.world.CreateObject("PointOfInterest");
    target.transform().SetPosition(GetParam().target);
    scene.manager.pointAtObject = &target;
    scene.manager.shouldRotate = true;

    // The height is dropped because only the yaw turns. For the target at (-5, 3, 5) it would
    // leave an error of about 23 degrees that no turn could remove.
    auto viewError = [&] {
        eng::Vector3 view = -scene.rigObject.transform().forward();
        eng::Vector3 toTarget = target.transform().position() - scene.rigObject.transform().position();
        toTarget.y = 0;
        return eng::Angle(view, toTarget);
    };
    float before = viewError();
    scene.Frames(1, kFrame);
    EXPECT_LT(viewError(), before) << "turns from the first frame";
    EXPECT_GT(viewError(), 0) << "smoothly, not at once";
    scene.Frames(180, kFrame);
    EXPECT_LT(viewError(), 0.5f);
    EXPECT_TRUE(scene.manager.shouldRotate) << "the turn never ends by itself";
    EXPECT_NEAR(scene.rigObject.transform().eulerAngles().x, 0, 1e-3f);

    // A touch ends it for good: once released, the player's input turns the rig and the automatic turn stays off.
    eng::InputFeed::MouseDown({400, 300});
    // The button is held over one frame so that the manager sees it before the release.
    scene.Frames(1, kFrame);
    EXPECT_FALSE(scene.manager.shouldRotate);
    eng::InputFeed::MouseUp({400, 300});
    scene.Frames(1, kFrame);
    // Half a second of input turns the view about 50 degrees off the target. If the automatic turn
    // were still on, it would pull the view back during the 60 idle frames that follow.
    scene.inputs.turn = 1;
    scene.Frames(30, kFrame);
    scene.inputs.turn = 0;
    float turnedAway = viewError();
    scene.Frames(60, kFrame);
    EXPECT_GT(turnedAway, 40);
    EXPECT_NEAR(viewError(), turnedAway, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, AutoTurn,
                         ::testing::Values(AutoTurnCase{{10, 0, 0}}, AutoTurnCase{{2, 0, 10}}, AutoTurnCase{{-5, 3, 5}},
                                           AutoTurnCase{{3, -1, 20}}));

// Match scenes rebuild the course every hole: a turn still running towards a part of the old one lets go of it.
TEST(CameraManager, AnAutomaticTurnLetsGoOfATargetThatIsDestroyed) {
    RigTestScene scene;
    auto& course = scene.world.CreateObject("Course");
    auto& target = scene.world.CreateObject("PointAt", &course.transform());
    target.transform().SetPosition({10, 0, 0});
    scene.manager.pointAtObject = &target;
    scene.manager.shouldRotate = true;
    scene.Frames(5, kFrame);
    // Destroying the course takes its child, the target, with it. The manager has to clear its
    // pointer within the next frame or it would go on reading a dead object.
    scene.world.Destroy(&course);
    scene.Frames(1, kFrame);
    EXPECT_EQ(scene.manager.pointAtObject, nullptr);
    const float yaw = scene.Yaw();
    scene.Frames(30, kFrame);
    EXPECT_NEAR(eng::DeltaAngle(yaw, scene.Yaw()), 0, 1e-4f);
}

TEST(CameraManager, AutomaticTurnShareOfTheGapPerFrameGrowsWithSpeedRotation) {
    float share[2];
    const int speeds[2] = {3, 4};
    for (int i = 0; i < 2; ++i) {
        RigTestScene scene;
        auto& target = scene.world.CreateObject("PointOfInterest");
        target.transform().SetPosition({10, 0, 0});
        scene.manager.pointAtObject = &target;
        scene.manager.speedRotation = speeds[i];
        scene.manager.shouldRotate = true;
        // The view looks along the negated forward axis, so for a target at +x the rig's forward
        // has to end up at -x.
        float goalYaw = eng::EulerAngles(eng::LookRotation({-1, 0, 0})).y;
        float before = std::fabs(eng::DeltaAngle(scene.Yaw(), goalYaw));
        scene.Frames(1, kFrame);
        share[i] = 1 - std::fabs(eng::DeltaAngle(scene.Yaw(), goalYaw)) / before;
        // From yaw 0 the gap is 90 degrees. Speed 3 covers 3/60 of it in the first frame, 4.5
        // degrees, and speed 4 covers 6.
        EXPECT_NEAR(share[i], kFrame * float(speeds[i]), 1e-3f);
    }
    EXPECT_LT(share[0], share[1]);
}

}  // namespace

namespace {

TEST(CameraManager, AFingerOrThePrimaryButtonEndsTheAutomaticTurn) {
    // The last kind gives no input and serves as the control: its turn has to go on and change the
    // yaw.
    const char* kinds[] = {"finger", "mouse", "none"};
    for (const char* kind : kinds) {
        RigTestScene scene;
        auto& target = scene.world.CreateObject("PointOfInterest");
        target.transform().SetPosition({10, 0, 0});
        scene.manager.pointAtObject = &target;
        scene.manager.shouldRotate = true;
        if (std::string_view(kind) == "finger") eng::InputFeed::TouchDown(3, {100, 100});
        if (std::string_view(kind) == "mouse") eng::InputFeed::MouseDown({100, 100});
        float yaw = scene.Yaw();
        scene.Frames(1, kFrame);
        bool touched = std::string_view(kind) != "none";
        EXPECT_EQ(scene.manager.shouldRotate, !touched) << kind;
        // Exact equality is intended, since a touched frame must leave the rotation unwritten and
        // not just nearly the same.
        EXPECT_EQ(scene.Yaw() == yaw, touched) << kind << ": the touched frame does not turn";
    }
}

}  // namespace
