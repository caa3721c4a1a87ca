#include "tools/courses/HolePlanner.h"

#include <algorithm>

#include "tools/courses/Rng.h"

namespace golf::courses {

namespace {

constexpr int kLevels = 152;

struct Introduction {
    Feature feature;
    int level;
};
// In campaign order. River 1 teaches slopes and obstacles, Beach 1 the pads and boosters, Space 1 the moving
// parts; the first one-shot map brings jump pads, Desert 1 the teleporters.
constexpr Introduction kIntroductions[] = {
    {Feature::Bumper, 2},  {Feature::Ramp, 3},     {Feature::Gate, 6},
    {Feature::PushPad, 9}, {Feature::Turner, 12},  {Feature::Spinner, 17},
    {Feature::Slider, 20}, {Feature::JumpPad, 28}, {Feature::Teleporter, 36},
};

// Route features a one-shot hole is built around, in turn along a map. A direction booster on a bend throws the
// ball about too much for a hole-in-one that is not a knife-edge, so bends stay on par holes.
constexpr Feature kOneShotHelpers[] = {Feature::PushPad,    Feature::Bumper,  Feature::Ramp,
                                       Feature::Teleporter, Feature::JumpPad, Feature::Gate};

bool Available(Feature f, int level) { return IntroducedAt(f) <= level; }

// Split routes from Beach 1 on, on holes long enough for a detour: the short cut is as long as the route would have
// been, the long way two tiles more. A hole with a teleporter needs room for both.
void PlanSplit(const LevelEntry& level, int attempt, Rng& rng, LayoutPlan& plan) {
    const bool teleports = std::count(plan.features.begin(), plan.features.end(), Feature::Teleporter) > 0;
    if (level.number < kSplitsFrom || attempt >= 8 || plan.tiles < 5 || (teleports && plan.tiles < 8)) return;
    if (level.number != kSplitsFrom && !rng.Chance(0.75f)) return;
    plan.shortcut = rng.Chance(0.5f) ? ShortcutKind::Gate : ShortcutKind::Bridge;
    plan.tiles += Shortcut::kDetour - 2;
}

LayoutPlan PlanOneShot(const LevelEntry& level, int attempt, Rng& rng) {
    LayoutPlan plan;
    plan.oneShot = true;
    Feature helper = kOneShotHelpers[size_t(level.hole - 1 + level.map) % std::size(kOneShotHelpers)];
    if (!Available(helper, level.number) || attempt >= 8) helper = attempt % 2 ? Feature::Bumper : Feature::PushPad;
    plan.features = {helper};
    plan.tiles = helper == Feature::PushPad || helper == Feature::Gate ? 2 : 3;
    plan.turnChance = 0;
    if (helper == Feature::Gate || helper == Feature::PushPad) plan.tiles += rng.Below(2);
    // Later maps add a second obstacle on the way, while it still leaves a clean line.
    if (level.number > 100 && attempt < 4 && plan.tiles >= 3 && helper != Feature::JumpPad &&
        helper != Feature::Teleporter) {
        plan.tiles += 1;
        plan.features.push_back(rng.Chance(0.5f) ? Feature::Bumper : Feature::Ramp);
    }
    return plan;
}

}  // namespace

int IntroducedAt(Feature feature) {
    for (const Introduction& i : kIntroductions)
        if (i.feature == feature) return i.level;
    return kLevels + 1;
}

LayoutPlan PlanHole(const LevelEntry& level, int attempt, Rng& rng) {
    if (level.oneShot) return PlanOneShot(level, attempt, rng);
    const float progress = float(level.number - 1) / float(kLevels - 1);
    const int easier = attempt / 4;
    LayoutPlan plan;
    plan.tiles = level.par + 1 + std::max(0, level.par - 4) + int(progress * 1.5f) - easier;
    plan.tiles = std::max(plan.tiles, level.par);
    plan.turnChance = std::min(0.8f, 0.35f + 0.3f * progress + 0.03f * float(level.hole));
    int count = 1 + (level.hole - 1) / 3 + int(progress * 2.5f) - easier;
    count = std::clamp(count, level.number == 1 ? 0 : 1, std::max(1, plan.tiles - 3));
    std::vector<Feature> pool;
    for (const Introduction& i : kIntroductions)
        if (i.level <= level.number) {
            pool.push_back(i.feature);
            if (level.number - i.level < 24) pool.push_back(i.feature);  // the newer kinds come up more often
        }
    // The hole that introduces a kind shows it, and the moving and jumping kinds come back every few holes.
    for (const Introduction& i : kIntroductions) {
        const bool introduces = level.number >= i.level && level.number < i.level + 3;
        const bool recurs =
            level.number >= i.level &&
            (i.feature == Feature::Slider || i.feature == Feature::Spinner || i.feature == Feature::JumpPad) &&
            (level.number + int(i.feature)) % 4 == 0;
        if ((introduces || recurs) && int(plan.features.size()) < count && attempt < 8)
            plan.features.push_back(i.feature);
    }
    while (int(plan.features.size()) < count && !pool.empty()) {
        const Feature f = pool[size_t(rng.Below(int(pool.size())))];
        const bool single = f == Feature::JumpPad || f == Feature::Teleporter;
        if (single && std::count(plan.features.begin(), plan.features.end(), f)) continue;
        plan.features.push_back(f);
    }
    PlanSplit(level, attempt, rng, plan);
    return plan;
}

}  // namespace golf::courses
