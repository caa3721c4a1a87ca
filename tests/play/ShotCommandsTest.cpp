/*
 * Checks that shots given as commands move the ball as the widget's own shots do. DirectShot hits
 * the ball at once, while PullBack only works out the two screen points of a drag, which the
 * driver then plays through the widget. The force is read back from the ball's speed after a
 * physics step.
 */
#include <gtest/gtest.h>

#include "SinglePlayerDriver.h"
#include "engine/physics/Rigidbody.h"

using golf::ShotCommands;

namespace {

class ShotCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { d.LoadReady("Test_Flat", 1); }
    golf::test::PlayTestWorld t;
    golf::test::SinglePlayerDriver d{t};
};

TEST_F(ShotCommandsTest, ADirectShotGoesToMakeShotWithAUnitDirection) {
    ASSERT_TRUE(ShotCommands::DirectShot({0, 0, 2}, 1));
    EXPECT_FALSE(d.selector().widget->activeSelf()) << "the widget hides itself when the ball is shot";
    t.PhysicsSteps(1);
    const eng::Vector3 v = d.ball().cachedRigidbody->velocity();
    // The direction passed in has length 2, so without normalizing this speed would be doubled. A
    // value of 1 means exactly maxShotPower.
    EXPECT_NEAR(v.z, d.ball().maxShotPower * eng::Time::fixedDeltaTime, 1e-4);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_EQ(d.controller().numberOfHit, 1);
}

TEST_F(ShotCommandsTest, APullBackStartsAtTheBallsScreenPointAndEndsItsLengthAwayAtItsAngle) {
    // Angles run from the screen's +x axis with y upwards, so -90 is a pull straight down and 0
    // one to the right.
    const auto drag = ShotCommands::PullBack(t.world, 200, -90);
    ASSERT_TRUE(drag);
    EXPECT_LT(glm::distance(drag->from, d.BallOnScreen()), 1e-3f);
    EXPECT_NEAR(drag->to.x - drag->from.x, 0, 1e-3);
    EXPECT_NEAR(drag->to.y - drag->from.y, -200, 1e-3);
    const auto right = ShotCommands::PullBack(t.world, 100, 0);
    EXPECT_NEAR(right->to.x - right->from.x, 100, 1e-3);

    d.Drag(drag->from, drag->to);  // the widget reads it as a 200-pixel pull
    t.PhysicsSteps(1);
    const float force = eng::Magnitude(d.ball().cachedRigidbody->velocity()) / eng::Time::fixedDeltaTime;
    // 200 pixels are 4 units of 50, so the value is ((4 - 2) * 1.95 + 0.2) * 0.25 = 1.025,
    // slightly above maxShotPower.
    EXPECT_NEAR(force, d.ball().minShotPower + (d.ball().maxShotPower - d.ball().minShotPower) * 1.025f, 0.5f);
}

TEST(ShotCommandsWithoutBall, ReportTheMissingBall) {
    golf::test::PlayTestWorld t;
    EXPECT_FALSE(ShotCommands::DirectShot({0, 0, 1}, 1));
    EXPECT_FALSE(ShotCommands::PullBack(t.world, 100, 0));
}

}  // namespace
