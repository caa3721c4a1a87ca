#pragma once
// What the course tools record with a hole: the route a player follows (for statistics and the solver's sense of
// progress) and a recorded solution, the strokes that finish the hole, found and replayed headless.
#include <vector>

#include "engine/math/Math.h"

namespace golf {

struct SolutionStroke {
    eng::Vector3 direction{0, 0, 1};  // as found; the shot normalises it, as it does any direction
    float value = 0;                  // shot value 0..1
    double at = 0;                    // moment the stroke is taken, seconds of game time since the hole loaded
};

// A second way between two tiles of the route (indices into it, from before to): the centres of the cells it crosses.
struct RouteShortcut {
    int from = 0, to = 0;
    std::vector<eng::Vector3> via;
};

struct SolutionData {
    float frameTime = 1.0f / 60;  // the frame time the strokes were found with; a replay steps with the same
    std::vector<SolutionStroke> strokes;
    int window = -1;  // one-shot holes: how many of the 25 neighbouring shots also hole out; -1 when not measured
};

}  // namespace golf
