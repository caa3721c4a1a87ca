#pragma once
// Makes one map hole end to end: plan, lay out, write, check with the game's parser, solve, add the solution,
// and replay it in the real play scene at every offset of the physics steps against the frames. A hole that fails
// any step is drawn again from the next seed (and asked a little less of), up to a limit. Deterministic: the same
// level and salt give the same text.
#include <string>

#include "game/play/course/CourseData.h"
#include "game/profile/LevelCatalogue.h"
#include "tools/courses/ShotSolver.h"

namespace golf::courses {

struct MadeHole {
    bool ok = false;
    std::string text;     // the course file
    std::string failure;  // the last attempt's failure, when not ok
    std::string history;  // every failed attempt's reason
    std::string signature;
    int attempts = 0;
    int strokes = 0;
    int window = -1;
    int probes = 0;
};

// Settings of the solver for a catalogue level: par - 1 strokes, or one shot.
SolverSettings SettingsFor(const LevelEntry& level);

// Checks a solved course: the solution replayed in the play scene gives three stars at every step offset.
std::string ProveSolution(const LevelEntry& level, const SolutionData& solution);

MadeHole MakeHole(const LevelCatalogue& catalogue, const LevelEntry& level, int salt = 0);

// Solves an existing course file again and gives its text with the new solution; empty text on failure.
MadeHole ResolveHole(const LevelEntry& level, const std::string& text);

}  // namespace golf::courses
