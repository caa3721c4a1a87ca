#pragma once
// Lays out the match holes from a seed. Every hole starts on the same tee box around the origin, where the six
// tee slots of the match catalogue lie, and is drawn in its world's look (colours, scenery).
//   race: a walled lane of bends (par 3 to 5) with a static obstacle (a bumper splitting the lane or a gate) and a
//         moving one (a spinner or a slider) at least, plus pads and arrows; the route turns corner to corner.
//   closest: a fan-shaped approach from the tee to a cup 4.5 to 5.6 away, partly unwalled at the far side, with a
//         slider, a spinner or a push pad just beside the line to the cup and bumpers off it, so the spread of the
//         shots decides and not the moment a shot is taken.
// The same seed and hole give the same text; the aiming zones come from MatchZones with placeholder HitPower.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/courses/MatchJson.h"

namespace golf::courses {

enum class MatchKind { Race, Closest };

struct GeneratedHole {
    std::string name;
    Json course;
};

// `index` counts from 0 within its kind; `variant` rolls another layout for the same hole (the generator takes
// the first variant a bot can finish). Fails (with `error`) only when the layout does not parse as a course.
std::optional<GeneratedHole> GenerateMatchHole(MatchKind kind, int index, uint32_t seed, int variant,
                                               std::string* error);

inline constexpr uint32_t kMatchSeed = 20261223;
inline constexpr int kMatchVariants = 6;  // layouts tried per hole

}  // namespace golf::courses
