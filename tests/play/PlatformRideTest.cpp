#include <gtest/gtest.h>

#include "tests/play/CourseScene.h"

namespace {

using namespace course_test;

TEST(PlatformRide, ABallRestingOnAMovingPlatformIsCarriedAlong) {
    CourseScene s("Test_Platforms");
    eng::Transform* ferry = s.Find("Elements/Ferry");
    ASSERT_NE(ferry, nullptr);
    auto& ball = s.Ball(ferry->position() + eng::Vector3(0, 0.1f + kBallRadius, 0));
    const float ballStart = ball.transform().position().x, ferryStart = ferry->position().x;
    s.Run(0.8f);
    const float carried = ball.transform().position().x - ballStart;
    const float moved = ferry->position().x - ferryStart;
    ASSERT_GT(moved, 0.5f);
    // Friction drags the ball along while it rolls back on the deck, as a ball on a moving floor does: a sphere
    // that starts at rest on it keeps up with 2/7 of the floor's speed once it rolls.
    EXPECT_GT(carried, 2.0f / 7.0f * moved);
    EXPECT_LT(carried, moved);
    EXPECT_NEAR(ball.transform().position().y, ferry->position().y + 0.1f + kBallRadius, 0.02f) << "still on top";
}

TEST(PlatformRide, TheSpinnerSweepsABallInItsWay) {
    CourseScene s("Test_Platforms");
    eng::Transform* spinner = s.Find("Elements/Spinner");
    ASSERT_NE(spinner, nullptr);
    // Resting on the green just beside the bar's tip; the arm turns into it.
    eng::Vector3 at = spinner->position() + eng::Vector3(1.0f, 0, 0.3f);
    at.y = kBallRadius;
    auto& ball = s.Ball(at);
    s.Run(2.0f);
    EXPECT_GT(eng::Distance(ball.transform().position(), at), 0.2f);
}

}  // namespace
