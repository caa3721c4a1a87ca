#pragma once
// What a map hole should be, from its place in the campaign: how long its route is, how often it bends, and which
// features it carries. Difficulty rises along each map and along the campaign; each element kind first appears
// at its own level and then shows up more and more often. One-shot holes are short and built around one helper
// (push pad, direction booster, slope, teleporter, jump pad, funnel). Longer par holes may split into a safe long
// way and a risky short cut. Later attempts at the same hole ask for a little less, so a hole the solver cannot
// prove gets easier until it can.
#include "game/profile/LevelCatalogue.h"
#include "tools/courses/HoleLayout.h"

namespace golf::courses {

class Rng;

// The first level on which each kind may appear.
int IntroducedAt(Feature feature);
// The first level with a split route (Beach1_6); later ones come often on holes long enough.
constexpr int kSplitsFrom = 14;

LayoutPlan PlanHole(const LevelEntry& level, int attempt, Rng& rng);

}  // namespace golf::courses
