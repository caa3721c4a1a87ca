#include <gtest/gtest.h>

#include "tests/engine/PhysicsScene.h"

namespace {
using namespace eng;
using physics_test::Body;
using physics_test::kBallRadius;
using physics_test::Scene;

enum class Drive { MovePositionInFixedUpdate, KinematicTransformInUpdate, StaticColliderTransformInUpdate };

// Moves its object along x at a constant speed once started, the ways course code does.
struct Mover : Component {
    Drive drive = Drive::KinematicTransformInUpdate;
    float speed = 0;
    void Update() override {
        if (drive != Drive::MovePositionInFixedUpdate) transform().Translate({speed * Time::deltaTime, 0, 0});
    }
    void FixedUpdate() override {
        if (drive == Drive::MovePositionInFixedUpdate)
            GetComponent<Rigidbody>()->MovePosition(transform().position() +
                                                    Vector3(speed * Time::fixedDeltaTime, 0, 0));
    }
};

class MovingPlatform : public testing::TestWithParam<Drive> {};

TEST_P(MovingPlatform, CarriesABallRestingOnIt) {
    Scene s;
    GameObject& platform = s.Box("platform", {0, 0, 0}, {6, 0.2f, 2});
    if (GetParam() != Drive::StaticColliderTransformInUpdate) platform.AddComponent<Rigidbody>().SetKinematic(true);
    auto& mover = platform.AddComponent<Mover>();
    mover.drive = GetParam();
    GameObject& ball = s.Ball({-2, 0.1f + kBallRadius, 0});
    s.Run(0.5f);
    const float ballStart = ball.transform().position().x;
    const float platformStart = platform.transform().position().x;
    mover.speed = 1;
    s.Run(2);
    const float ballAt2 = ball.transform().position().x, platformAt2 = platform.transform().position().x;
    s.Run(1);
    const float platformMoved = platform.transform().position().x - platformStart;
    const float ballMoved = ball.transform().position().x - ballStart;
    ASSERT_NEAR(platformMoved, 3, 0.05f);
    // A ball jerked into motion rolls back a little on the platform before friction takes it along.
    EXPECT_GT(ballMoved, 0.75f * platformMoved);
    // Moved per frame of 1/60 s, the platform covers one or two frames' way per step of 0.02 s; the ball
    // follows that uneven push a little behind.
    EXPECT_NEAR(ball.transform().position().x - ballAt2, platform.transform().position().x - platformAt2, 0.2f)
        << "moving with the platform by the third second";
    EXPECT_NEAR(ball.transform().position().y, 0.1f + kBallRadius, 0.01f) << "still on top";
    EXPECT_EQ(platform.transform().position().y, 0) << "a kinematic platform is not pushed";
}

INSTANTIATE_TEST_SUITE_P(Platforms, MovingPlatform,
                         testing::Values(Drive::MovePositionInFixedUpdate, Drive::KinematicTransformInUpdate,
                                         Drive::StaticColliderTransformInUpdate));

// A spinner turning about its vertical axis sweeps a resting ball around with it.
struct Spinner : Component {
    float degreesPerSecond = 90;
    void Update() override { transform().Rotate({0, degreesPerSecond * Time::deltaTime, 0}); }
};

TEST(Platforms, ATurntableTurnsTheBallWithIt) {
    Scene s;
    GameObject& table = s.Box("table", {0, 0, 0}, {4, 0.2f, 4});
    table.AddComponent<Rigidbody>().SetKinematic(true);
    table.AddComponent<Spinner>();
    GameObject& ball = s.Ball({1, 0.1f + kBallRadius, 0});
    s.Run(2);
    Vector3 at = ball.transform().position();
    EXPECT_LT(at.x, 0.5f) << "carried part of the way round";
    EXPECT_GT(Magnitude(Vector3(at.x, 0, at.z)), 0.6f);
    EXPECT_NEAR(at.y, 0.1f + kBallRadius, 0.01f);
}

}  // namespace
