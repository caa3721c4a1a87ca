/*
 * Sends a ball through a camera zone at chosen velocities and checks when the zone's camera takes
 * over and when the follow view ends. A ball that enters fast enough is held in m_CurrentBallRB
 * until it leaves or has been slow for more than a second. Each test raises the shot first, so the
 * follow view is already on when the ball arrives. The frame counts rest on a step of 0.02 s.
 */
#include <gtest/gtest.h>

#include "ZoneTestScene.h"
#include "game/cameras/CameraZone.h"

namespace {

using golf::test::ZoneTestScene;

struct EntryCase {
    eng::Vector3 velocity;
    bool watched;
};

class ZoneEntry : public ::testing::TestWithParam<EntryCase> {};

// Squared speeds chosen to be exact in floating point: (1, 1, 1) is 3.
TEST_P(ZoneEntry, OnlyABallAtSquaredSpeedThreeOrMoreCountsAsEntering) {
    const EntryCase& c = GetParam();
    ZoneTestScene scene;
    golf::CameraZone& zone = scene.AddCameraZone();
    scene.inputs.shot.Raise();
    // The x speed is 1 in all cases, so each ball reaches the box at the same time; y and z only
    // change the squared speed, as in 1 + 1 + 0.9 = 2.9.
    scene.body.SetVelocity(c.velocity);
    scene.Frames(90);  // touches the box at x = 5 after about 1.9 s (1 unit per second along x)
    // Still outside after 1.8 s. This shows that the result below comes from entering and not from
    // an earlier state.
    ASSERT_EQ(zone.m_CurrentBallRB, nullptr);
    scene.Frames(20);
    EXPECT_EQ(zone.m_CurrentBallRB != nullptr, c.watched);
    EXPECT_EQ(zone.ZoneCamerasRoot->gameObject().activeSelf(), c.watched) << "EnteredZone switches the zone's cameras";
    EXPECT_EQ(scene.Live(), c.watched ? "ZoneCamera_0" : "FollowCamera");
}

INSTANTIATE_TEST_SUITE_P(Cameras, ZoneEntry,
                         ::testing::Values(EntryCase{{1, 1, 0.9486833f}, false},  // 2.9
                                           EntryCase{{1, 1, 1}, true},            // 3
                                           EntryCase{{1, 2, 0}, true}),           // 5
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CameraZone, ZoneCameraWatchesTheBallAndHandsBackWhenItLeaves) {
    ZoneTestScene scene;
    golf::CameraZone& zone = scene.AddCameraZone();
    scene.inputs.shot.Raise();
    // At 4 units per second the ball covers 3.2 units in the first 40 frames, 8 after 100 and 12.8
    // after 160, which takes it into the zone, through it and out again.
    scene.body.SetVelocity({4, 0, 0});
    scene.Frames(40);  // inside from x = 5 on
    ASSERT_EQ(scene.Live(), "ZoneCamera_0");
    scene.Frames(60);
    eng::CameraView view = scene.rig.brain->CurrentView();
    eng::Vector3 toBall = eng::Normalized(scene.ball.transform().position() - view.position);
    EXPECT_GT(glm::dot(view.forward(), toBall), 0.99f);
    scene.Frames(60);  // out past x = 15
    EXPECT_EQ(zone.m_CurrentBallRB, nullptr);
    EXPECT_FALSE(zone.ZoneCamerasRoot->gameObject().activeSelf());
    EXPECT_TRUE(scene.Following()) << "leaving a zone fast keeps the follow view";
    EXPECT_EQ(scene.Live(), "FollowCamera");
}

TEST(CameraZone, FollowViewEndsOnlyAfterMoreThanOneSecondSlowInside) {
    ZoneTestScene scene;
    golf::CameraZone& zone = scene.AddCameraZone();
    scene.inputs.shot.Raise();
    scene.body.SetVelocity({2, 0, 0});  // squared speed 4
    // Waits for the entry itself instead of a calculated frame. The limit of 200 frames ends the
    // loop if the zone never takes the ball, and the assertion after it reports that.
    int frames = 0;
    while (!zone.m_CurrentBallRB && frames++ < 200) scene.Frames(1);
    ASSERT_NE(zone.m_CurrentBallRB, nullptr);
    scene.body.SetVelocity({0.5f, 0, 0});  // squared speed 0.25, below 1
    // The slow second is counted from the frame in which the timer starts, so the test has to find
    // that frame before it can count 50 more.
    frames = 0;
    while (!zone.m_ThresholdTimerRunning && frames++ < 10) scene.Frames(1);
    ASSERT_TRUE(zone.m_ThresholdTimerRunning);

    scene.Frames(50);  // slow for 1.0 s: not yet more than the threshold
    EXPECT_TRUE(scene.Following());
    EXPECT_NE(zone.m_CurrentBallRB, nullptr);
    EXPECT_TRUE(zone.ZoneCamerasRoot->gameObject().activeSelf());

    scene.Frames(1);  // 1.02 s
    EXPECT_FALSE(scene.Following());
    EXPECT_EQ(zone.m_CurrentBallRB, nullptr);
    EXPECT_FALSE(zone.ZoneCamerasRoot->gameObject().activeSelf()) << "ExitedZone comes first";
    // So this flag alone does not show that a ball is being watched; m_CurrentBallRB does.
    EXPECT_TRUE(zone.m_ThresholdTimerRunning) << "the flag is left set";
    scene.Frames(60);
    EXPECT_EQ(scene.Live(), "AimCamera");
}

TEST(CameraZone, AFastMomentRestartsTheSlowPeriod) {
    ZoneTestScene scene;
    golf::CameraZone& zone = scene.AddCameraZone();
    scene.inputs.shot.Raise();
    scene.body.SetVelocity({2, 0, 0});
    scene.Frames(60);
    ASSERT_NE(zone.m_CurrentBallRB, nullptr);
    scene.body.SetVelocity({0.5f, 0, 0});
    scene.Frames(40);
    // 1.44 is below the 3 needed to enter but above the 1 needed to stay, so a ball already inside
    // is kept and only its timer stops.
    scene.body.SetVelocity({1.2f, 0, 0});  // squared 1.44: fast enough to stop the timer
    scene.Frames(2);
    EXPECT_FALSE(zone.m_ThresholdTimerRunning);
    scene.body.SetVelocity({0.5f, 0, 0});
    scene.Frames(40);  // 0.8 s slow again: 1.6 s in total, but never 1 s in a row
    EXPECT_TRUE(scene.Following());
    // Now the second slow stretch alone lasts 1.2 s, which is over the limit.
    scene.Frames(20);
    EXPECT_FALSE(scene.Following());
}

TEST(CameraZone, OtherBodiesAreIgnored) {
    // This tag begins with "ball", so the zone has to compare the whole tag. The speed is the one
    // that brings up the zone camera for the real ball.
    ZoneTestScene scene("ballbot");
    golf::CameraZone& zone = scene.AddCameraZone();
    scene.inputs.shot.Raise();
    scene.body.SetVelocity({4, 0, 0});
    scene.Frames(40);
    EXPECT_EQ(zone.m_CurrentBallRB, nullptr);
    EXPECT_FALSE(zone.ZoneCamerasRoot->gameObject().activeSelf());
}

TEST(CameraZone, AStopSwitchesZoneCamerasOff) {
    ZoneTestScene scene;
    golf::CameraZone& zone = scene.AddCameraZone();
    scene.inputs.shot.Raise();
    scene.body.SetVelocity({4, 0, 0});
    scene.Frames(40);
    ASSERT_TRUE(zone.ZoneCamerasRoot->gameObject().activeSelf());
    // The ball keeps rolling and is still inside after these 100 frames, about 8 units from its
    // start, so it is the event that switches the cameras off and not the ball leaving.
    scene.inputs.stopped.Raise();
    scene.Frames(60);
    EXPECT_FALSE(zone.ZoneCamerasRoot->gameObject().activeSelf());
    EXPECT_EQ(scene.Live(), "AimCamera");
}

}  // namespace
