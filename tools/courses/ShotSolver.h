#pragma once
// Finds a recorded solution for a hole by playing shots in a ShotSimulator. From each resting point it tries a
// fan of aims towards the next points of the route and the cup over a range of shot values, keeps the shots
// that get furthest along the route, and searches on from the best few, depth first, until a stroke holes out
// within the allowed strokes. One-shot holes search the tee shot only and keep the hole-in-one whose
// neighbourhood (5 x 5 shots over +-1 degree of aim and +-3 % of value) holes out most often.
#include <string>

#include "game/play/course/CourseData.h"
#include "tools/courses/RouteProgress.h"
#include "tools/courses/ShotSimulator.h"

namespace golf::courses {

struct SolverSettings {
    int maxStrokes = 2;  // a par hole: par - 1, so that the solution earns three stars
    bool oneShot = false;
    int minWindow = 5;       // one-shot holes: neighbours (of 25) that must also hole out
    int maxExpansions = 24;  // resting points searched from, at most
};

struct SolveResult {
    bool solved = false;
    std::string failure;  // why not, when not solved
    SolutionData solution;
    bool holedFromTee = false;  // some tee shot of the search holed out
    int probes = 0;
};

class ShotSolver {
public:
    // The simulator must hold `course`.
    ShotSolver(const CourseData& course, ShotSimulator& sim);

    SolveResult Solve(const SolverSettings& settings);
    // How many of the 25 shots around `stroke`, taken from the tee at its moment, hole out.
    int Window(const SolutionStroke& stroke);

    // Moving platforms and spinners make a shot's outcome depend on its moment.
    bool timeDependent() const { return timeDependent_; }

private:
    struct State {
        eng::Vector3 ball;
        int64_t frame = 0;  // moment, in frames since the hole loaded
        float remaining = 0;
    };
    struct Trial {
        SolutionStroke stroke;
        ShotResult result;
        State next;
        float score = 0;  // lower is better; holed is below every rest
    };

    ShotResult Probe(const State& from, int64_t frame, const SolutionStroke& stroke);
    std::vector<Trial> Expand(const State& from, bool putts);
    bool Search(const State& from, int depth);
    bool SolveOneShot(const SolverSettings& settings);
    SolutionStroke StrokeAt(float angleDegrees, float value, int64_t frame) const;

    const CourseData& course_;
    ShotSimulator& sim_;
    RouteProgress route_;
    bool timeDependent_ = false;
    SolverSettings settings_;
    SolveResult result_;
    std::vector<SolutionStroke> path_;
    int expansions_ = 0;
};

}  // namespace golf::courses
