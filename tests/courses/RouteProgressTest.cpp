#include "tools/courses/RouteProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace golf::courses {
namespace {

// Tiles of 2.2 heading north, a detour east around (0, 4.4) from tile 1 back to tile 5, one more tile, the cup.
CourseData SplitHole(bool shortcut) {
    CourseData c;
    c.route = {{0, 0, 0},       {0, 0, 2.2f}, {2.2f, 0, 2.2f}, {2.2f, 0, 4.4f},
               {2.2f, 0, 6.6f}, {0, 0, 6.6f}, {0, 0, 8.8f},    {0, 0, 9.3f}};
    if (shortcut) c.shortcuts.push_back({1, 5, {{0, 0, 4.4f}}});
    return c;
}

bool Holds(const std::vector<eng::Vector3>& points, eng::Vector3 p) {
    return std::any_of(points.begin(), points.end(),
                       [&](const eng::Vector3& q) { return eng::Distance(p, q) < 1e-4f; });
}

// Without the short cut the way from tile 1 is the detour; with it, the way across the cell, while a ball already on
// the detour still measures along the detour.
TEST(RouteProgressTest, TheShortestWayCountsAndTheShortCutsCellIsATile) {
    const RouteProgress chain(SplitHole(false)), split(SplitHole(true));
    const eng::Vector3 a{0, 0, 2.2f}, onDetour{2.2f, 0, 4.4f}, cell{0, 0, 4.4f};
    EXPECT_NEAR(chain.Remaining(a), 4 * 2.2f + 2.2f + 0.5f, 1e-4f);
    EXPECT_NEAR(split.Remaining(a), 2 * 2.2f + 2.2f + 0.5f, 1e-4f);
    EXPECT_NEAR(split.Remaining(onDetour), chain.Remaining(onDetour), 1e-4f);
    EXPECT_NEAR(split.Remaining(onDetour), 2 * 2.2f + 2.2f + 0.5f, 1e-4f);
    EXPECT_EQ(chain.TileOf(cell), -1);
    EXPECT_TRUE(std::isinf(chain.Remaining(cell)));
    EXPECT_GE(split.TileOf(cell), int(split.points().size()));
    EXPECT_NEAR(split.Remaining(cell + eng::Vector3(0, 0, 0.5f)), 1.7f + 2.2f + 0.5f, 1e-4f);
    EXPECT_TRUE(std::isinf(split.Remaining({5, 0, 0})));
    EXPECT_EQ(split.points().size(), 8u) << "points() stays the route and its cup";
}

// From the fork a ball may aim down either way and at the points beyond each; from the detour only along it.
TEST(RouteProgressTest, AheadOfAForkLieBothWays) {
    const RouteProgress split(SplitHole(true));
    const std::vector<eng::Vector3> fork = split.Ahead(1, 2);
    for (eng::Vector3 p : {eng::Vector3{2.2f, 0, 2.2f}, eng::Vector3{0, 0, 4.4f}, eng::Vector3{0, 0, 6.6f},
                           eng::Vector3{0, 0, 8.8f}, eng::Vector3{2.2f, 0, 4.4f}})
        EXPECT_TRUE(Holds(fork, p)) << p.x << ", " << p.z;
    const std::vector<eng::Vector3> detour = split.Ahead(3, 2);
    EXPECT_EQ(detour.size(), 3u);
    EXPECT_FALSE(Holds(detour, {0, 0, 4.4f}));
    EXPECT_TRUE(Holds(detour, {0, 0, 8.8f}));
}

}  // namespace
}  // namespace golf::courses
