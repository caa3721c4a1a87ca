#include "tools/courses/HoleLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/play/course/CourseParser.h"
#include "tools/courses/CourseFile.h"
#include "tools/courses/HoleWriter.h"
#include "tools/courses/Rng.h"

namespace golf::courses {
namespace {

bool Adjacent(const Tile& a, const Tile& b) { return std::abs(a.i - b.i) + std::abs(a.j - b.j) == 1; }

// Plans of every shape the campaign asks for: the walk never crosses itself, steps one tile at a time except
// through a teleporter, places each feature on a tile that suits it, and is the same for the same seed.
TEST(HoleLayoutTest, RoutesAreChainsOfTilesWithTheirFeatures) {
    const LayoutPlan plans[] = {
        {4, 0.4f, {Feature::Bumper}},
        {8, 0.6f, {Feature::Ramp, Feature::Gate, Feature::PushPad}},
        {9, 0.7f, {Feature::Turner, Feature::Spinner, Feature::Slider}},
        {7, 0.5f, {Feature::JumpPad, Feature::Teleporter}},
        {3, 1.0f, {Feature::Turner}, true},
    };
    for (const LayoutPlan& plan : plans) {
        int made = 0;
        for (uint64_t seed = 0; seed < 20; ++seed) {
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
        EXPECT_GT(made, 5) << plan.tiles << " tiles";
    }
}

// What the writer makes is a course the game's parser accepts, with a route from the first tile to the cup.
TEST(HoleLayoutTest, WrittenHolesAreValidCourses) {
    const LayoutPlan plan{8, 0.6f, {Feature::Ramp, Feature::JumpPad, Feature::Teleporter, Feature::Slider}};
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

}  // namespace
}  // namespace golf::courses
