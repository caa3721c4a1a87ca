/*
 * Drives the shot widget with real pointer input in the loaded single-player scene and checks both
 * what it shows and what the ball receives. A press and pull is held while arrows, colours and
 * camera lock are read, because the release shoots and hides the widget. The shot is then judged
 * by the ball's velocity after a physics step. Other tests cover pulls that are too short, the
 * direction of flight, and the widget's return once the ball has stopped.
 */
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "SinglePlayerDriver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/cameras/CameraManager.h"

using golf::ShotSelector;

namespace {

class ShotSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        d.LoadReady("Test_Flat", 1);
        // Ready means that the widget is shown and the ball is not in a shot; without that, the
        // presses in the tests would prove nothing.
        ASSERT_TRUE(d.Ready());
    }
    // Shot value the ball received, read back from its speed after the first physics step.
    float ShotValueGiven() {
        t.PhysicsSteps(1);
        const golf::BallBehaviour& b = d.ball();
        // Speed over one step's length gives the force back, and the next line inverts min + (max
        // - min) * value. The result is not clamped, so a value of 2 reads as 2. Gravity would add
        // to the speed, hence the world without it.
        const float force = eng::Magnitude(b.cachedRigidbody->velocity()) / eng::Time::fixedDeltaTime;
        return (force - b.minShotPower) / (b.maxShotPower - b.minShotPower);
    }
    // Keeps the order of frontArrows, so index i is the i-th lit arrow and the last element is the
    // one that may be partly faded.
    std::vector<eng::GameObject*> ShownArrows() {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* a : d.selector().frontArrows)
            if (a->activeSelf()) out.push_back(a);
        return out;
    }

    golf::test::PlayTestWorld t;  // no gravity: the widget is tested on its own
    // Declared after t because the driver keeps a reference to it.
    golf::test::SinglePlayerDriver d{t};
};

enum class Tint { Green, Yellow, Red };

struct WidgetRow {
    float pull;
    int shown;
    float lastOpacity;
    Tint tint;
    float shotValue;
};

eng::Vector4 Colour(Tint t) {
    switch (t) {
        case Tint::Green:
            return {0, 1, 0, 1};
        case Tint::Yellow:
            return {1, 0.922f, 0.016f, 1};
        case Tint::Red:
            return {1, 0, 0, 1};
    }
    return {};
}

// The parameter interface is mixed in so that the table shares the plain fixture, and its SetUp,
// with the TEST_F cases below.
class WidgetTableTest : public ShotSelectorTest, public ::testing::WithParamInterface<WidgetRow> {};

TEST_P(WidgetTableTest, APullDownTheScreenShowsArrowsAndShootsWithItsValue) {
    const WidgetRow& row = GetParam();
    const eng::Vector2 ball = d.BallOnScreen();
    // Screen y grows upwards, so subtracting moves the finger down from the ball.
    const eng::Vector2 finger = ball - eng::Vector2{0, row.pull};
    d.PressAndPull(ball, finger);

    const std::vector<eng::GameObject*> arrows = ShownArrows();
    // Must stop the test on a mismatch, since the loop below indexes the arrows by the expected
    // count.
    ASSERT_EQ(int(arrows.size()), row.shown);
    for (int i = 0; i < row.shown; ++i)
        EXPECT_NEAR(arrows[size_t(i)]->GetComponent<eng::ui::Image>()->fadeAlpha(),
                    i + 1 < row.shown ? 1 : row.lastOpacity, 1e-4)
            << "arrow " << i;
    for (eng::ui::Image* image : d.selector().colorImages) EXPECT_EQ(image->color, Colour(row.tint));
    EXPECT_TRUE(d.selector().pullback->activeSelf());
    EXPECT_TRUE(d.selector().ballArrow->activeSelf());
    EXPECT_TRUE(golf::CameraManager::Instance->IsCameraLocked);

    d.Release(finger);
    EXPECT_FALSE(golf::CameraManager::Instance->IsCameraLocked);
    EXPECT_FALSE(d.selector().widget->activeSelf());
    EXPECT_NEAR(ShotValueGiven(), row.shotValue, 2e-3);
}

// The rows repeat the limits of the pull arithmetic, now end to end: 150 pixels are 3 units, so
// two arrows with the second at opacity 0, and a value of ((3 - 2) * 1.95 + 0.2) * 0.25 = 0.5375.
INSTANTIATE_TEST_SUITE_P(
    Rows, WidgetTableTest,
    ::testing::Values(WidgetRow{100, 1, 0, Tint::Green, 0.05f}, WidgetRow{125, 1, 0.5f, Tint::Green, 0.29375f},
                      WidgetRow{150, 2, 0, Tint::Yellow, 0.5375f}, WidgetRow{200, 3, 0, Tint::Yellow, 1.025f},
                      WidgetRow{250, 4, 0, Tint::Red, 1.5125f}, WidgetRow{275, 4, 0.5f, Tint::Red, 1.75625f},
                      WidgetRow{300, 5, 0, Tint::Red, 2.0f}, WidgetRow{325, 5, 0.5f, Tint::Red, 2.0f},
                      WidgetRow{350, 5, 1, Tint::Red, 2.0f}),
    [](const auto& info) { return "Pull" + std::to_string(int(info.param.pull)); });

TEST_F(ShotSelectorTest, APullShorterThan100PixelsMakesNoShotAndRestoresTheIdleLook) {
    const eng::Vector2 ball = d.BallOnScreen();
    d.Drag(ball, ball - eng::Vector2{0, 99});
    // A few more frames give a late shot the chance to show itself before the checks.
    t.Frames(3);
    EXPECT_FALSE(d.ball().IsShot());
    EXPECT_EQ(d.controller().numberOfHit, 0);
    EXPECT_TRUE(d.selector().powerCircle->activeSelf());
    EXPECT_FALSE(d.selector().ballArrow->activeSelf());
    EXPECT_FALSE(d.selector().pullback->activeSelf());
    EXPECT_TRUE(d.selector().widget->activeSelf());
}

TEST_F(ShotSelectorTest, AMostlySidewaysPullUnlocksTheCameraWhileAiming) {
    const eng::Vector2 ball = d.BallOnScreen();
    // The pull is 170 pixels long and 150 of them go sideways, a share of about 0.88, well over
    // the 0.6 that still keeps the camera locked.
    d.PressAndPull(ball, ball + eng::Vector2{150, -80});
    EXPECT_FALSE(golf::CameraManager::Instance->IsCameraLocked);
    d.Release(ball + eng::Vector2{150, -80});
}

TEST_F(ShotSelectorTest, TheBallFliesAlongTheNegatedDirectionToTheGroundPointUnderTheFinger) {
    const eng::Vector2 ball = d.BallOnScreen();
    // Off to the left as well as down, so that a flight along a fixed axis would not pass.
    const eng::Vector2 finger = ball + eng::Vector2{-90, -180};
    const eng::Vector3 ballWorld = d.ball().transform().position();
    d.PressAndPull(ball, finger);
    // Where the finger's ray meets the plane through the ball.
    const eng::Ray ray = d.selector().ScreenPointToRay(finger);
    float enter = 0;
    ASSERT_TRUE(eng::Plane(eng::vec3::up, ballWorld).Raycast(ray, enter));
    // Worked out before the release, while the ball is still at rest. Ground point minus ball
    // points to the finger; the minus sign turns it into the flight direction.
    const eng::Vector3 expected = -eng::Normalized(ray.GetPoint(enter) - ballWorld);
    d.Release(finger);
    t.PhysicsSteps(1);
    const eng::Vector3 flight = eng::Normalized(d.ball().cachedRigidbody->velocity());
    EXPECT_LT(eng::Distance(flight, expected), 1e-3f);
    EXPECT_GT(flight.z, 0);  // away from the finger, towards the cup
    EXPECT_EQ(d.controller().numberOfHit, 1);
}

TEST_F(ShotSelectorTest, TheWidgetComesBackTwoTenthsOfASecondAfterTheBallStops) {
    const eng::Vector2 ball = d.BallOnScreen();
    d.Drag(ball, ball - eng::Vector2{0, 150});
    // Only a widget that was hidden can show that it came back.
    ASSERT_FALSE(d.selector().widget->activeSelf());
    d.ball().StopBall();
    t.Frames(6);  // 0.1 s
    EXPECT_FALSE(d.selector().widget->activeSelf());
    // 14 frames in all are about 0.23 s, just past the delay of 0.2 s.
    t.Frames(8);
    EXPECT_TRUE(d.selector().widget->activeSelf());
}

// A strong pull leaves the arrow, the band and five strength arrows lit; the widget shown after the stop is idle.
TEST_F(ShotSelectorTest, TheWidgetComesBackAfterAStopInItsIdleLook) {
    const eng::Vector2 ball = d.BallOnScreen();
    // 350 pixels is the shortest pull that lights the fifth arrow fully, so the reset has the most
    // to undo.
    d.Drag(ball, ball - eng::Vector2{0, 350});
    ASSERT_TRUE(d.ball().IsShot());
    d.ball().StopBall();
    t.Frames(14);
    ASSERT_TRUE(d.selector().widget->activeSelf());
    EXPECT_TRUE(d.selector().powerCircle->activeSelf());
    EXPECT_FALSE(d.selector().ballArrow->activeSelf());
    EXPECT_FALSE(d.selector().pullback->activeSelf());
    EXPECT_TRUE(ShownArrows().empty());
}

}  // namespace
