/*
 * Checks how a pull vector in pixels becomes strength arrows, a tint, a camera lock, widget scales
 * and a shot. Readings are made with the default PullClamps, and their ForceMagnitude goes on to
 * ShotFor, which gives no shot when the pull is too short. Table rows sit on and beside the
 * limits, and a separate sweep checks the straight line between them. No world or scene is built.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/play/shot/PullReading.h"

using golf::PullClamps;
using golf::PullReading;

namespace {

enum class Tint { None, Green, Yellow, Red };

struct DragRow {
    float length;
    float arrows;
    int shown;
    float lastOpacity;  // of the last arrow shown; unused when none is shown
    Tint tint;
    float shotValue;  // 0 means no shot
};

// The match is exact. A colour outside the three comes back as None, which no row with arrows
// expects, so a slightly different shade fails the test.
Tint TintOf(const eng::Vector4& c) {
    if (c == eng::Vector4(0, 1, 0, 1)) return Tint::Green;
    if (c == eng::Vector4(1, 0.922f, 0.016f, 1)) return Tint::Yellow;
    if (c == eng::Vector4(1, 0, 0, 1)) return Tint::Red;
    return Tint::None;
}

class DragTableTest : public ::testing::TestWithParam<DragRow> {};

// A pull straight down the screen of the given length, as the widget measures it.
TEST_P(DragTableTest, MapsPullLengthToArrowsTintAndShotValue) {
    const DragRow& row = GetParam();
    const PullReading r = PullReading::From({0, row.length, 0}, PullClamps{});
    EXPECT_FLOAT_EQ(r.arrows, row.arrows);
    EXPECT_EQ(r.countOfArrows, row.shown);
    // With no arrow shown the index would be -1, so opacity and tint are read only from one arrow
    // up.
    if (row.shown > 0) {
        EXPECT_NEAR(r.ArrowOpacity(row.shown - 1), row.lastOpacity, 1e-5);
        for (int i = 0; i < row.shown - 1; ++i) EXPECT_FLOAT_EQ(r.ArrowOpacity(i), 1) << "arrow " << i;
        EXPECT_EQ(TintOf(r.Tint()), row.tint);
    }
    const std::optional<golf::Shot> shot = PullReading::ShotFor(r.ForceMagnitude(), {0, 0, 1});
    ASSERT_EQ(shot.has_value(), row.shotValue > 0);
    if (shot) {
        EXPECT_NEAR(shot->value, row.shotValue, 1e-5);
    }
}

// One arrow unit is 50 pixels. A pull of 125 is 2.5 units: one arrow at opacity 0.5 and a shot
// value of ((2.5 - 2) * 1.95 + 0.2) * 0.25 = 0.29375. From 300 pixels on, arrows and shot value
// stay at 6 and 2, but the last arrow goes on filling until 350.
INSTANTIATE_TEST_SUITE_P(
    Rows, DragTableTest,
    ::testing::Values(DragRow{50, 1, 0, 0, Tint::None, 0}, DragRow{99, 1.98f, 0, 0, Tint::None, 0},
                      DragRow{100, 2, 1, 0, Tint::Green, 0.05f}, DragRow{125, 2.5f, 1, 0.5f, Tint::Green, 0.29375f},
                      DragRow{150, 3, 2, 0, Tint::Yellow, 0.5375f}, DragRow{200, 4, 3, 0, Tint::Yellow, 1.025f},
                      DragRow{250, 5, 4, 0, Tint::Red, 1.5125f}, DragRow{275, 5.5f, 4, 0.5f, Tint::Red, 1.75625f},
                      DragRow{300, 6, 5, 0, Tint::Red, 2.0f}, DragRow{325, 6, 5, 0.5f, Tint::Red, 2.0f},
                      DragRow{350, 6, 5, 1, Tint::Red, 2.0f}, DragRow{1000, 6, 5, 1, Tint::Red, 2.0f}),
    [](const auto& info) { return "Pull" + std::to_string(int(info.param.length)); });

TEST(PullReadingTest, ShotValueIsLinearBetween100And300Pixels) {
    // Steps of 7 end at 296 pixels; 300 itself is a row of the table above. The pull points the
    // other way along y here, so the value must follow from the length alone.
    for (float length = 100; length <= 300; length += 7) {
        const PullReading r = PullReading::From({0, -length, 0}, PullClamps{});
        const std::optional<golf::Shot> shot = PullReading::ShotFor(r.ForceMagnitude(), {0, 0, 1});
        ASSERT_TRUE(shot) << length;
        EXPECT_NEAR(shot->value, ((length / 50 - 2) * 1.95f + 0.2f) * 0.25f, 1e-4) << length;
    }
}

struct LockRow {
    eng::Vector3 pull;
    bool locked;
};

class CameraLockTest : public ::testing::TestWithParam<LockRow> {};

TEST_P(CameraLockTest, OnlyAMostlySidewaysPullUnlocksTheCamera) {
    EXPECT_EQ(PullReading::From(GetParam().pull, PullClamps{}).KeepsCameraLocked(), GetParam().locked);
}

// The middle rows close in on the limit: 60 sideways in a pull of 100 is a share of 0.6 and still
// locks, 61 in about 100 does not.
INSTANTIATE_TEST_SUITE_P(Rows, CameraLockTest,
                         ::testing::Values(LockRow{{0, 200, 0}, true}, LockRow{{60, 80, 0}, true},
                                           LockRow{{-61, 79.2f, 0}, false}, LockRow{{200, 0, 0}, false}));

TEST(PullReadingTest, WidgetScalesFollowThePull) {
    const PullReading r = PullReading::From({0, 150, 0}, PullClamps{});  // f = 3
    EXPECT_FLOAT_EQ(r.PowerCircleScale().x, 0.05f);
    EXPECT_FLOAT_EQ(r.PullbackScale().x, 0.8f);
    EXPECT_FLOAT_EQ(r.PullbackScale().y, 0.5f);
    const PullReading far = PullReading::From({0, 600, 0}, PullClamps{});  // f = 12
    EXPECT_FLOAT_EQ(far.PullbackScale().x, 1.4f);
    EXPECT_FLOAT_EQ(far.PullbackScale().y, 1.4f);
}

TEST(PullReadingTest, TheShotFliesAwayFromTheFinger) {
    const std::optional<golf::Shot> shot = PullReading::ShotFor(4, {0.6f, 0, -0.8f});
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->direction, eng::Vector3(-0.6f, 0, 0.8f));
    EXPECT_FLOAT_EQ(shot->value, 1);
}

// These are the two ends of the shot line before the factor 0.25: 0.2 gives the value 0.05 of a
// 100-pixel pull, 8.0 the value 2 of a 300-pixel pull.
TEST(PullReadingTest, GetMagnitudeFormula) {
    EXPECT_FLOAT_EQ(PullReading::GetMagnitude(1), 0.2f);
    EXPECT_FLOAT_EQ(PullReading::GetMagnitude(5), 8.0f);
}

}  // namespace
