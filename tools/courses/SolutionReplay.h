#pragma once
// Replays a hole's recorded solution in the real play scene "SingleMatchMode" (level controller, ball, cameras,
// UI and all), headless, at the solution's frame time, and reports how the hole ended. This is the proof that a
// hole is playable: the stroke counter, the stars and the finish view are the game's own.
#include <string>

#include "game/play/course/SolutionData.h"

namespace golf::courses {

struct ReplayResult {
    bool finished = false;  // reached "FinishNode"
    int strokes = 0;        // as the level controller counted them
    std::string stars;      // the result name, e.g. "ThreeStar"
    std::string failure;    // what went wrong, when not finished with three stars
    bool threeStars() const { return finished && stars == "ThreeStar"; }
};

// `phase` frames are stepped in an empty world before the scene loads, which shifts the physics steps against the
// frames as a script that ran before the hole would. The course must be registered.
ReplayResult ReplaySolution(const std::string& course, int levelNumber, const SolutionData& solution, int phase = 0);

}  // namespace golf::courses
