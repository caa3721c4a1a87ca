/*
 * Replays the solution recorded in the current level's course file, stroke by stroke, until the
 * player reports it done. A scene-load listener notes the frame of the latest load, which
 * SolutionPlayer receives together with the strokes and a callback that shoots.
 */
#include "app/runner/SolutionSteps.h"

#include <cstdint>

#include "app/runner/Runner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/match/MatchInfo.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/shot/ShotCommands.h"
#include "game/play/shot/SolutionPlayer.h"

namespace golf::runner {
namespace {

int64_t loadFrame = 0;
constexpr double kSecondsPerStroke = 120;  // a ball that never comes to rest fails the step

StepError SolutionStep(Runner& runner, const nlohmann::json& step) {
    if (step["solution"] != true) return "solution: expected true";
    const std::string name = MatchInfo::LevelToLoad;
    CourseParseResult parsed = LoadCourseFile(FindContentDir() / "courses" / (name + ".json"));
    if (!parsed.ok()) return "solution: " + parsed.error;
    if (!parsed.course->solution) return "solution: " + name + " has no recorded solution";
    // Refers into `parsed`, which must therefore stay alive for the whole replay.
    const SolutionData& solution = *parsed.course->solution;
    SolutionPlayer player(solution, loadFrame, [](const eng::Vector3& direction, float value) {
        return ShotCommands::DirectShot(direction, value);
    });
    double since = eng::Time::time;
    while (true) {
        switch (player.BeforeFrame()) {
            case SolutionPlayer::State::Done:
                return {};
            case SolutionPlayer::State::Shot:
                since = eng::Time::time;
                break;
            case SolutionPlayer::State::Waiting:
                // The limit counts from the last stroke, or from the start of the step before the
                // first one, and adds the due stroke's own `at`. With an `at` of 3 the step fails
                // after more than 123 s of game time.
                if (eng::Time::time - since > kSecondsPerStroke + solution.strokes[player.strokesTaken()].at)
                    return "solution: stroke " + std::to_string(player.strokesTaken() + 1) + " of " + name +
                           " could not be taken (no ball at rest)";
                break;
        }
        // Uses the recording's frame time, so neither the script's "dt" nor the step's affects the
        // replay.
        runner.Frame(solution.frameTime);
    }
}

}  // namespace

void RegisterSolutionStep(eng::World& world) {
    world.sceneLoaded().Add(&loadFrame, [] { loadFrame = eng::Time::frameCount; });
    Runner::RegisterStep("solution", SolutionStep);
}

}  // namespace golf::runner
