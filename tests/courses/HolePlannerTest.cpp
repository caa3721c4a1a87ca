#include "tools/courses/HolePlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tools/courses/Rng.h"

namespace golf::courses {
namespace {

const LevelCatalogue& Catalogue() {
    static const LevelCatalogue c = *LevelCatalogue::Load(std::filesystem::path(GOLF_SOURCE_DIR) / "content").catalogue;
    return c;
}

// Each kind waits for its level, shows on the hole that introduces it, and comes back often after.
TEST(HolePlannerTest, ElementsArriveOneByOneAlongTheCampaign) {
    const Feature kinds[] = {Feature::Bumper,  Feature::Ramp,   Feature::Gate,    Feature::PushPad,   Feature::Turner,
                             Feature::Spinner, Feature::Slider, Feature::JumpPad, Feature::Teleporter};
    std::map<Feature, int> first, holes;
    for (const LevelEntry& level : Catalogue().levels()) {
        Rng rng(Rng::Seed(level.name, 0));
        const LayoutPlan plan = PlanHole(level, 0, rng);
        for (Feature f : kinds) {
            if (std::find(plan.features.begin(), plan.features.end(), f) == plan.features.end()) continue;
            first.try_emplace(f, level.number);
            ++holes[f];
        }
    }
    int last = 0;
    for (Feature f : kinds) {
        ASSERT_TRUE(first.count(f)) << ToString(f);
        EXPECT_GE(first[f], IntroducedAt(f)) << ToString(f);
        EXPECT_LE(first[f], IntroducedAt(f) + 3) << ToString(f);
        EXPECT_GE(first[f], last) << ToString(f) << " comes before a kind listed earlier";
        last = first[f];
        EXPECT_GE(holes[f], 10) << ToString(f);
    }
}

// Split routes start on their own level, on par holes only, and then come often; each takes its detour's tiles.
TEST(HolePlannerTest, SplitRoutesComeAlongTheCampaignOnLongerHoles) {
    int split = 0, first = 0;
    std::map<ShortcutKind, int> kinds;
    for (const LevelEntry& level : Catalogue().levels()) {
        Rng rng(Rng::Seed(level.name, 0));
        const LayoutPlan plan = PlanHole(level, 0, rng);
        if (!plan.shortcut) continue;
        EXPECT_FALSE(level.oneShot) << level.name;
        EXPECT_GE(plan.tiles, Shortcut::kDetour + 3) << level.name;
        if (!first) first = level.number;
        ++split;
        ++kinds[*plan.shortcut];
    }
    EXPECT_EQ(first, kSplitsFrom);
    EXPECT_GE(split, 20);
    EXPECT_GE(kinds[ShortcutKind::Bridge], 8);
    EXPECT_GE(kinds[ShortcutKind::Gate], 8);
}

// Par holes grow with par and along the campaign; one-shot holes stay short and lean on one helper.
TEST(HolePlannerTest, LongerRoutesForHigherParAndShortOnesForOneShots) {
    std::map<int, int> shortest;  // par -> fewest tiles
    for (const LevelEntry& level : Catalogue().levels()) {
        Rng rng(Rng::Seed(level.name, 0));
        const LayoutPlan plan = PlanHole(level, 0, rng);
        if (level.oneShot) {
            EXPECT_TRUE(plan.oneShot);
            EXPECT_LE(plan.tiles, 4) << level.name;
            EXPECT_FALSE(plan.features.empty()) << level.name;
            continue;
        }
        EXPECT_GE(plan.tiles, level.par) << level.name;
        auto [it, fresh] = shortest.try_emplace(level.par, plan.tiles);
        if (!fresh) it->second = std::min(it->second, plan.tiles);
        Rng again(Rng::Seed(level.name, 0));
        EXPECT_LE(PlanHole(level, 12, again).tiles, plan.tiles) << "later attempts ask less of " << level.name;
    }
    EXPECT_LT(shortest[3], shortest[6]);
}

}  // namespace
}  // namespace golf::courses
