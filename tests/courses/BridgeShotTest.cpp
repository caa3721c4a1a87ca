#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tools/courses/CourseFile.h"
#include "tools/courses/HoleLayout.h"
#include "tools/courses/HoleWriter.h"
#include "tools/courses/Rng.h"
#include "tools/courses/ShotSimulator.h"

namespace golf::courses {
namespace {

// The short cut over a bridge is real and risky, played through the physics: from the fork a ball shot straight
// down the bridge crosses the gap; the same shot from a little to the side falls out of bounds.
TEST(BridgeShotTest, AShotDownTheBridgeCrossesTheGapAndOneBesideItFallsIn) {
    eng::Log::SetEcho(false);
    LayoutPlan plan;
    plan.tiles = 8;
    plan.shortcut = ShortcutKind::Bridge;
    HoleLayout layout;
    for (uint64_t seed = 0; layout.shortcuts.empty() && seed < 30; ++seed) {
        Rng rng(seed);
        LayOut(plan, rng, layout);
    }
    ASSERT_EQ(layout.shortcuts.size(), 1u);
    Rng rng(5);
    const CheckedCourse checked =
        RegisterCourseText("BridgeShot", CourseText(WriteHole(layout, {"River", 5, {}}, rng)));
    ASSERT_TRUE(checked.course) << checked.error;
    ShotSimulator sim("BridgeShot");
    ASSERT_TRUE(sim.ok()) << sim.error();

    const float s = HoleLayout::kTileSize;
    const Tile& fork = layout.tiles[layout.shortcuts[0].from];
    const eng::Vector3 from{float(fork.i) * s, fork.height + 0.11f, float(fork.j) * s};
    const GridStep ahead = StepOf(fork.in);
    const float heading = std::atan2(float(ahead.di), float(ahead.dj));
    const eng::Vector3 straight{std::sin(heading), 0, std::cos(heading)};
    // How far along the heading the ball came to rest, from the fork's centre.
    auto along = [&](const ShotResult& r) {
        return (r.position.x - from.x) * float(ahead.di) + (r.position.z - from.z) * float(ahead.dj);
    };
    float crossed = -1;
    for (float value = 0.2f; value <= 0.9f && crossed < 0; value += 0.05f) {
        sim.PlaceBall(from);
        const ShotResult r = sim.Play({straight, value});
        if (r.outcome == ShotOutcome::Rested && along(r) > 1.5f * s) crossed = value;
    }
    ASSERT_GT(crossed, 0) << "no straight shot crossed the bridge";
    // Shot along the same line from a little to the side, the ball comes through the wide mouth beside the bridge.
    for (float side : {-0.45f, 0.45f}) {
        const float a = heading + 90 * eng::kDeg2Rad;
        sim.PlaceBall(from + eng::Vector3(std::sin(a), 0, std::cos(a)) * side);
        const ShotResult r = sim.Play({straight, crossed});
        EXPECT_EQ(r.outcome, ShotOutcome::OutOfBounds) << side;
    }
}

}  // namespace
}  // namespace golf::courses
