#include "tools/courses/HoleLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

#include "game/play/course/CourseParser.h"
#include "tools/courses/CourseFile.h"
#include "tools/courses/HoleWriter.h"
#include "tools/courses/Rng.h"

namespace golf::courses {
namespace {

bool Adjacent(const Tile& a, const Tile& b) { return std::abs(a.i - b.i) + std::abs(a.j - b.j) == 1; }

LayoutPlan Plan(int tiles, std::vector<Feature> features, float turnChance = 0.4f,
                std::optional<ShortcutKind> shortcut = {}, bool oneShot = false) {
    LayoutPlan plan;
    plan.tiles = tiles;
    plan.features = std::move(features);
    plan.turnChance = turnChance;
    plan.shortcut = shortcut;
    plan.oneShot = oneShot;
    return plan;
}

// Plans of every shape the campaign asks for: the walk never crosses itself, steps one tile at a time except
// through a teleporter, places each feature on a tile that suits it, and is the same for the same seed.
TEST(HoleLayoutTest, RoutesAreChainsOfTilesWithTheirFeatures) {
    const LayoutPlan plans[] = {
        Plan(4, {Feature::Bumper}),
        Plan(8, {Feature::Ramp, Feature::Gate, Feature::PushPad}, 0.6f),
        Plan(9, {Feature::Turner, Feature::Spinner, Feature::Slider}, 0.7f),
        Plan(7, {Feature::JumpPad, Feature::Teleporter}, 0.5f),
        Plan(3, {Feature::Turner}, 1.0f, {}, true),
        Plan(9, {Feature::Ramp, Feature::Spinner}, 0.4f, ShortcutKind::Bridge),
    };
    for (const LayoutPlan& plan : plans) {
        int made = 0;
        for (uint64_t seed = 0; seed < 40; ++seed) {
            Rng rng(seed), again(seed);
            HoleLayout layout, twin;
            if (!LayOut(plan, rng, layout)) continue;
            ++made;
            ASSERT_TRUE(LayOut(plan, again, twin));
            EXPECT_EQ(layout.Signature(), twin.Signature());
            ASSERT_EQ(layout.tiles.size(), size_t(plan.tiles));
            std::set<std::pair<int, int>> cells;
            std::multiset<Feature> features;
            for (size_t k = 0; k < layout.tiles.size(); ++k) {
                const Tile& t = layout.tiles[k];
                EXPECT_TRUE(cells.insert({t.i, t.j}).second) << "tile " << k << " revisits a cell";
                if (k > 0) {
                    EXPECT_EQ(Adjacent(layout.tiles[k - 1], t), !t.teleported) << k;
                    EXPECT_FLOAT_EQ(t.height, layout.tiles[k - 1].height + layout.tiles[k - 1].rise);
                }
                if (t.feature == Feature::Turner) {
                    EXPECT_NE(t.in, t.out);
                }
                if (t.feature == Feature::JumpPad) {
                    EXPECT_EQ(layout.tiles[k + 1].feature, Feature::Hurdle);
                }
                if (t.feature != Feature::None && t.feature != Feature::Hurdle) features.insert(t.feature);
            }
            EXPECT_EQ(layout.tiles.front().feature, Feature::None);
            EXPECT_TRUE(layout.tiles.back().feature == Feature::None || layout.tiles.back().feature == Feature::Hurdle);
            EXPECT_EQ(features, std::multiset<Feature>(plan.features.begin(), plan.features.end()));
        }
        EXPECT_GT(made, 10) << plan.tiles << " tiles";
    }
}

// What the writer makes is a course the game's parser accepts, with a route from the first tile to the cup.
TEST(HoleLayoutTest, WrittenHolesAreValidCourses) {
    const LayoutPlan plan = Plan(8, {Feature::Ramp, Feature::JumpPad, Feature::Teleporter, Feature::Slider}, 0.6f);
    int checked = 0;
    for (uint64_t seed = 0; seed < 30 && checked < 5; ++seed) {
        Rng rng(seed);
        HoleLayout layout;
        if (!LayOut(plan, rng, layout)) continue;
        const std::string text = CourseText(WriteHole(layout, {"Castle", 5, {"HoleInOneTut"}}, rng));
        const CourseParseResult parsed = ParseCourse("Castle2_2.json", text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(parsed.course->par, 5);
        EXPECT_EQ(parsed.course->route.size(), layout.tiles.size() + 1);
        EXPECT_EQ(parsed.course->greens.size(), layout.tiles.size());
        EXPECT_EQ(parsed.course->elements.size(), 3u);  // the hurdle is a block
        EXPECT_FALSE(parsed.course->cameraZones.empty());
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}

bool Has(const Tile& a, const Tile& b, GridStep step) { return b.i - a.i == step.di && b.j - a.j == step.dj; }

// A split route: the long way steps aside, on twice and back to the tile two ahead of where it left; the short
// cut's cell lies between those two, is no tile of the route, and the detour stays level with it and free of
// features at its ends.
TEST(HoleLayoutTest, ASplitRouteIsADetourAroundTheShortCutsCell) {
    for (ShortcutKind kind : {ShortcutKind::Bridge, ShortcutKind::Gate}) {
        const LayoutPlan plan = Plan(9, {Feature::Ramp, Feature::Bumper, Feature::Ramp}, 0.4f, kind);
        int made = 0;
        for (uint64_t seed = 0; seed < 60; ++seed) {
            Rng rng(seed);
            HoleLayout layout;
            if (!LayOut(plan, rng, layout)) continue;
            ++made;
            ASSERT_EQ(layout.shortcuts.size(), 1u);
            const Shortcut& sc = layout.shortcuts[0];
            EXPECT_EQ(sc.kind, kind);
            ASSERT_EQ(sc.to, sc.from + Shortcut::kDetour);
            EXPECT_GE(sc.from, 1u) << "the detour leaves the tee's tile alone";
            EXPECT_LT(sc.to + 1, layout.tiles.size()) << "and the cup's";
            const std::vector<Tile>& t = layout.tiles;
            const Tile& a = t[sc.from];
            const GridStep ahead = StepOf(a.in);
            EXPECT_TRUE(Has(a, sc.cell, ahead));
            EXPECT_TRUE(Has(sc.cell, t[sc.to], ahead));
            EXPECT_EQ(sc.cell.in, a.in);
            EXPECT_TRUE(Has(t[sc.from + 1], t[sc.from + 2], ahead));
            EXPECT_TRUE(Has(t[sc.from + 2], t[sc.from + 3], ahead));
            for (const Tile& tile : t) EXPECT_FALSE(tile.i == sc.cell.i && tile.j == sc.cell.j);
            for (size_t k = sc.from; k <= sc.to; ++k) {
                EXPECT_FLOAT_EQ(t[k].height, a.height) << k;
                EXPECT_FLOAT_EQ(t[k].rise, 0) << k;
            }
            EXPECT_FLOAT_EQ(sc.cell.height, a.height);
            EXPECT_EQ(t[sc.from].feature, Feature::None);
            EXPECT_EQ(t[sc.to].feature, Feature::None);
            EXPECT_NE(layout.Signature().find(ToString(kind)), std::string::npos);
        }
        EXPECT_GT(made, 10) << ToString(kind);
    }
    Rng rng(1);
    HoleLayout layout;
    EXPECT_FALSE(LayOut(Plan(6, {}, 0.4f, ShortcutKind::Gate), rng, layout)) << "no room for the detour";
}

// Written out, a bridge is a narrow green over the gap with a mouth in the wall at each end (a wide one at the
// near end); a gate's cell is a
// green of its own with two blocks across it and no wall towards either end. The file names both ends.
TEST(HoleLayoutTest, ShortCutsAreWrittenAsBridgesAndGates) {
    for (ShortcutKind kind : {ShortcutKind::Bridge, ShortcutKind::Gate}) {
        HoleLayout layout;
        for (uint64_t seed = 0; layout.shortcuts.empty() && seed < 30; ++seed) {
            Rng rng(seed);
            LayOut(Plan(8, {}, 0.4f, kind), rng, layout);
        }
        ASSERT_EQ(layout.shortcuts.size(), 1u);
        const Shortcut& sc = layout.shortcuts[0];
        Rng rng(3);
        const nlohmann::json json = WriteHole(layout, {"Beach", 5, {}}, rng);
        const CourseParseResult parsed = ParseCourse("Beach1_6.json", CourseText(json));
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        const CourseData& c = *parsed.course;
        ASSERT_EQ(c.shortcuts.size(), 1u);
        EXPECT_EQ(c.shortcuts[0].from, int(sc.from));
        EXPECT_EQ(c.shortcuts[0].to, int(sc.to));
        ASSERT_EQ(c.shortcuts[0].via.size(), 1u);
        const float s = HoleLayout::kTileSize;
        const float cellX = float(sc.cell.i) * s, cellZ = float(sc.cell.j) * s;
        EXPECT_NEAR(c.shortcuts[0].via[0].x, cellX, 1e-3f);
        EXPECT_NEAR(c.shortcuts[0].via[0].z, cellZ, 1e-3f);
        ASSERT_EQ(c.greens.size(), layout.tiles.size() + 1);
        const GreenData& green = c.greens.back();
        // The length of wall lying on the edge between the first end and the cell.
        const float edgeX = (float(layout.tiles[sc.from].i) * s + cellX) / 2;
        const float edgeZ = (float(layout.tiles[sc.from].j) * s + cellZ) / 2;
        const bool acrossX = layout.tiles[sc.from].j != sc.cell.j;  // the edge runs along x
        float walled = 0;
        for (const auto& w : json["walls"]) {
            const float x0 = w["from"][0], z0 = w["from"][1], x1 = w["to"][0], z1 = w["to"][1];
            const bool onEdge = acrossX ? std::fabs(z0 - edgeZ) < 1e-3f && std::fabs(z1 - edgeZ) < 1e-3f &&
                                              std::fabs((x0 + x1) / 2 - edgeX) < s / 2
                                        : std::fabs(x0 - edgeX) < 1e-3f && std::fabs(x1 - edgeX) < 1e-3f &&
                                              std::fabs((z0 + z1) / 2 - edgeZ) < s / 2;
            if (onEdge) walled += std::hypot(x1 - x0, z1 - z0);
        }
        int gateBlocks = 0;
        for (const SolidData& b : c.solids) gateBlocks += b.name == "Gate_" + std::to_string(sc.from);
        if (kind == ShortcutKind::Bridge) {
            EXPECT_EQ(green.name, "Bridge_" + std::to_string(sc.from));
            float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
            for (eng::Vector2 p : green.outline)
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.y),
                maxZ = std::max(maxZ, p.y);
            EXPECT_NEAR(std::min(maxX - minX, maxZ - minZ), 0.5f, 1e-3f);
            EXPECT_NEAR(std::max(maxX - minX, maxZ - minZ), s, 1e-3f);
            EXPECT_NEAR(walled, s - 1.1f, 1e-3f);  // the near end's wide mouth
            EXPECT_EQ(gateBlocks, 0);
        } else {
            EXPECT_EQ(green.name, "Shortcut_" + std::to_string(sc.from));
            EXPECT_FLOAT_EQ(walled, 0);
            EXPECT_EQ(gateBlocks, 2);
        }
    }
}

}  // namespace
}  // namespace golf::courses
