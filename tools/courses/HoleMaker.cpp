/*
 * Runs the loop that turns a catalogue level into a finished course text. Planning and layout draw
 * from one seeded generator, the result is written as JSON and registered under the level's name,
 * and the solver plays that registered course. The found solution goes into the JSON, which is
 * registered again so that the replay runs on the very text that is handed out. Failures travel as
 * strings, where an empty one means success.
 */
#include "tools/courses/HoleMaker.h"

#include "engine/core/Random.h"
#include "tools/courses/CourseFile.h"
#include "tools/courses/HolePlanner.h"
#include "tools/courses/HoleWriter.h"
#include "tools/courses/Rng.h"
#include "tools/courses/ShotSimulator.h"
#include "tools/courses/SolutionReplay.h"

namespace golf::courses {

namespace {

constexpr int kAttempts = 16;
constexpr int kWalks = 24;
// Physics steps of 0.02 s against frames of 1/60 s line up again every 6 frames.
constexpr int kPhases = 6;

// The first hole teaches the shot; the first one-shot hole explains its three tries.
std::vector<std::string> TutorialsFor(const LevelEntry& level, const LevelCatalogue& catalogue) {
    if (level.number == 1) return {"FirstHoleTut"};
    for (const LevelEntry& e : catalogue.levels())
        if (e.oneShot)
            return e.number == level.number ? std::vector<std::string>{"HoleInOneTut"} : std::vector<std::string>{};
    // Reached only when the catalogue has no one-shot hole; otherwise the first one found has
    // already decided.
    return {};
}

// Solves the registered course `level.name` and, on success, adds the solution to `json` and proves it.
std::string SolveAndProve(const LevelEntry& level, const CourseData& course, nlohmann::json& json, MadeHole& made) {
    // The engine's random state is global, so it is reset here from the level name alone. Solving
    // then starts from the same state whatever ran before, in MakeHole as in ResolveHole.
    eng::Random::InitState(uint32_t(Rng::Seed(level.name, 7)));
    ShotSimulator sim(level.name);
    if (!sim.ok()) return sim.error();
    ShotSolver solver(course, sim);
    const SolveResult solved = solver.Solve(SettingsFor(level));
    made.probes += solved.probes;
    // Tested before `solved`, so a hole of par 3 or more that can be holed from the tee is
    // rejected even with a full solution at hand.
    if (!level.oneShot && level.par >= 3 && solved.holedFromTee) return "the solver holed it in one from the tee";
    if (!solved.solved) return solved.failure;
    json["solution"] = SolutionJson(solved.solution);
    const std::string text = CourseText(json);
    const CheckedCourse checked = RegisterCourseText(level.name, text);
    if (!checked.course) return checked.error;
    if (std::string proof = ProveSolution(level, *checked.course->solution); !proof.empty()) return proof;
    // Filled in only after the proof, so a failure leaves the text empty. The probes above add up
    // over attempts instead.
    made.text = text;
    made.strokes = int(solved.solution.strokes.size());
    made.window = solved.solution.window;
    return {};
}

}  // namespace

SolverSettings SettingsFor(const LevelEntry& level) {
    SolverSettings s;
    s.oneShot = level.oneShot;
    s.maxStrokes = level.oneShot ? 1 : level.par - 1;
    return s;
}

std::string ProveSolution(const LevelEntry& level, const SolutionData& solution) {
    // Six frames last 0.1 s, which is 5 physics steps, so offsets 0 to 5 cover each way the two
    // can line up.
    for (int phase = 0; phase < kPhases; ++phase) {
        const ReplayResult r = ReplaySolution(level.name, level.number, solution, phase);
        if (!r.threeStars()) return "replay at step offset " + std::to_string(phase) + ": " + r.failure;
    }
    return {};
}

MadeHole MakeHole(const LevelCatalogue& catalogue, const LevelEntry& level, int salt) {
    MadeHole made;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        made.attempts = attempt + 1;
        // Attempts stay far below 1000, so two salts never share a number: salt 2, attempt 3 gives
        // 2003.
        Rng rng(Rng::Seed(level.name, uint64_t(salt * 1000 + attempt)));
        const LayoutPlan plan = PlanHole(level, attempt, rng);
        HoleLayout layout;
        // A walk that boxes itself in is cheap to draw again; only a hole that fails later costs an attempt.
        bool laidOut = false;
        // The generator is not reseeded between walks, so each try continues its sequence and can
        // take another route through the same plan.
        for (int walk = 0; walk < kWalks && !laidOut; ++walk) laidOut = LayOut(plan, rng, layout);
        if (!laidOut) {
            made.failure = "the route boxed itself in";
            made.history += std::to_string(attempt + 1) + ": " + made.failure + "; ";
            continue;
        }
        const HoleInfo info{level.world, level.par, TutorialsFor(level, catalogue)};
        nlohmann::json json = WriteHole(layout, info, rng);
        const CheckedCourse checked = RegisterCourseText(level.name, CourseText(json));
        if (!checked.course) {
            made.failure = checked.error;
            continue;
        }
        made.failure = SolveAndProve(level, *checked.course, json, made);
        if (made.failure.empty()) {
            made.ok = true;
            made.signature = layout.Signature();
            return made;
        }
        made.history += std::to_string(attempt + 1) + ": " + made.failure + "; ";
    }
    return made;
}

MadeHole ResolveHole(const LevelEntry& level, const std::string& text) {
    MadeHole made;
    made.attempts = 1;
    // Parsing without exceptions gives a discarded value for bad text, which is tested before the
    // JSON is changed.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const CheckedCourse checked = RegisterCourseText(level.name, text);
    if (json.is_discarded() || !checked.course) {
        made.failure = checked.error.empty() ? "not valid JSON" : checked.error;
        return made;
    }
    json.erase("solution");
    made.failure = SolveAndProve(level, *checked.course, json, made);
    made.ok = made.failure.empty();
    return made;
}

}  // namespace golf::courses
