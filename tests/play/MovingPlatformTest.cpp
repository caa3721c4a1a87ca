#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/play/elements/MovingPlatform.h"

namespace {

using eng::Vector3;
using golf::MovingPlatform;
using XYZ = MovingPlatform::XYZ;

constexpr float kFrame = 0.02f;

struct PlatformScene {
    eng::World world;
    eng::GameObject* object = nullptr;
    MovingPlatform* platform = nullptr;

    PlatformScene(Vector3 start, Vector3 rotation, XYZ mode, bool wait) {
        eng::Log::SetEcho(false);
        eng::Time::Reset();
        object = &world.CreateObject("Platform");
        object->transform().SetPosition(start);
        object->transform().SetEulerAngles(rotation);
        platform = &object->AddComponentWith<MovingPlatform>([&](MovingPlatform& p) {
            p.Direction = mode;
            p.Wait = wait;
        });
    }
    Vector3 Step() {
        world.Step(kFrame);
        return object->transform().position();
    }
};

TEST(MovingPlatform, DefaultRunsToFivePausesTwoSecondsAtExactlyFiveAndComesBack) {
    PlatformScene s({1, 0, 0}, {0, 0, 0}, XYZ::X, true);
    Vector3 p = s.Step();
    int frames = 1;
    while (p.x < 5 && frames < 1000) p = s.Step(), ++frames;
    // The frame that ends at or past 5 is followed by one that sets it back to exactly 5.
    p = s.Step();
    EXPECT_EQ(p.x, 5.0f);
    EXPECT_EQ(s.platform->directionX(), 0);
    int still = 0;
    while (p.x == 5.0f && still < 1000) p = s.Step(), ++still;
    // Two seconds of pause, then one frame to take the reversed direction, measured in whole frames.
    EXPECT_GE(still * kFrame, 2.0f - 1e-4f);
    EXPECT_LE(still * kFrame, 2.0f + 2 * kFrame + 1e-4f);
    EXPECT_LT(p.x, 5.0f);
    EXPECT_EQ(s.platform->directionX(), -1);
    while (p.x > 0 && still < 2000) p = s.Step(), ++still;
    p = s.Step();
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(s.platform->directionX(), 0);
}

TEST(MovingPlatform, WithoutWaitItReversesAtTheFirstLimitAndPausesAfterThat) {
    PlatformScene s({4.99f, 0, 0}, {0, 0, 0}, XYZ::X, false);
    Vector3 p = s.Step();  // to 5.03
    p = s.Step();          // at the limit: reverse at once, moving back in the same frame
    EXPECT_EQ(s.platform->directionX(), -1);
    EXPECT_LT(p.x, 5.03f);
    EXPECT_TRUE(s.platform->Wait);
    while (p.x > 0) p = s.Step();
    p = s.Step();
    EXPECT_EQ(p.x, 0.0f) << "the next limit pauses";
    EXPECT_EQ(s.platform->directionX(), 0);
}

struct LimitCase {
    const char* name;
    XYZ mode;
    Vector3 rotation;
    Vector3 start;            // past one of the mode's limits
    float expectedDirection;  // of the mode's direction value (X: DirectionX, Y: DirectionZ, Z: DirectionY)
    Vector3 worldMotion;      // unit direction the platform then moves in
};

class PlatformLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PlatformLimits, DirectionAtTheLimitAndMotionAlongLocalAxes) {
    const LimitCase& c = GetParam();
    PlatformScene s(c.start, c.rotation, c.mode, false);
    Vector3 before = s.object->transform().position();
    Vector3 after = s.Step();
    float direction = c.mode == XYZ::X   ? s.platform->directionX()
                      : c.mode == XYZ::Y ? s.platform->directionZ()
                                         : s.platform->directionY();
    EXPECT_EQ(direction, c.expectedDirection);
    Vector3 moved = (after - before) / (2.0f * kFrame);  // default speed 2
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(moved[k], c.worldMotion[k], 1e-4f) << "axis " << k;
    // The other two direction values stay as they were.
    EXPECT_EQ(s.platform->directionX() + s.platform->directionY() + s.platform->directionZ() - direction, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlatformLimits,
    ::testing::Values(LimitCase{"x_upper", XYZ::X, {0, 0, 0}, {5.5f, 0, 0}, -1, {-1, 0, 0}},
                      LimitCase{"x_lower", XYZ::X, {0, 0, 0}, {-0.5f, 0, 0}, 1, {1, 0, 0}},
                      LimitCase{"y_upper_moves_local_z", XYZ::Y, {0, 0, 0}, {0, 5.5f, 0}, -1, {0, 0, -1}},
                      LimitCase{"y_lower_moves_local_z", XYZ::Y, {0, 0, 0}, {0, -0.5f, 0}, 1, {0, 0, 1}},
                      LimitCase{"z_upper_gets_plus_one", XYZ::Z, {0, 0, 0}, {0, 0, 5.5f}, 1, {0, 1, 0}},
                      LimitCase{"z_lower_gets_minus_one", XYZ::Z, {0, 0, 0}, {0, 0, -0.5f}, -1, {0, -1, 0}},
                      // Turned -90 degrees about x: mode Y goes up and down, mode Z along world z.
                      LimitCase{"tilted_y_upper_goes_down", XYZ::Y, {-90, 0, 0}, {0, 5.5f, 0}, -1, {0, -1, 0}},
                      LimitCase{"tilted_y_lower_goes_up", XYZ::Y, {-90, 0, 0}, {0, -0.5f, 0}, 1, {0, 1, 0}},
                      LimitCase{"tilted_z_upper_comes_back", XYZ::Z, {-90, 0, 0}, {0, 0, 5.5f}, 1, {0, 0, -1}},
                      LimitCase{"tilted_z_lower_goes_on", XYZ::Z, {-90, 0, 0}, {0, 0, -0.5f}, -1, {0, 0, 1}}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace
