/*
 * Spins an object with RotateObject in steps of 0.02 s and compares its axes afterwards: forward
 * must have turned by `time` degrees per second, while up must not have moved.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/play/elements/RotateObject.h"

namespace {

using eng::Vector3;

struct SpinCase {
    int time;
    float seconds;
    Vector3 tilt;
    Vector3 forwardAfter;  // the spinner's forward axis afterwards
};

class Spinner : public ::testing::TestWithParam<SpinCase> {};

TEST_P(Spinner, TurnsAboutItsOwnDownAxis) {
    const SpinCase& c = GetParam();
    eng::Log::SetEcho(false);
    eng::World world;
    auto& o = world.CreateObject("Spinner");
    o.transform().SetEulerAngles(c.tilt);
    o.AddComponent<golf::RotateObject>().time = c.time;
    Vector3 upBefore = o.transform().up();
    // Adding 0.5 rounds to the nearest whole frame. One lost frame at 90 degrees a second would be
    // 1.8 degrees, about 0.03 in the forward axis and far beyond the tolerance.
    int frames = int(c.seconds / 0.02f + 0.5f);
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(o.transform().forward()[k], c.forwardAfter[k], 1e-3f) << "axis " << k;
        EXPECT_NEAR(o.transform().up()[k], upBefore[k], 1e-4f) << "its own axis stays put";
    }
}

// 10 degrees a second for 9 s is the same quarter turn as 90 for 1 s; the negative rate turns the
// other way, to +x.
INSTANTIATE_TEST_SUITE_P(Speeds, Spinner,
                         ::testing::Values(SpinCase{90, 1, {0, 0, 0}, {-1, 0, 0}},
                                           SpinCase{-45, 2, {0, 0, 0}, {1, 0, 0}},
                                           SpinCase{10, 9, {0, 0, 0}, {-1, 0, 0}},
                                           SpinCase{180, 1, {0, 0, 0}, {0, 0, -1}},
                                           // Tilted onto its side: it spins about the tilted axis.
                                           SpinCase{90, 1, {0, 0, 90}, {0, -1, 0}}));

}  // namespace
