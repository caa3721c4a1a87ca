/*
 * Sets up the process-wide match settings, loads the play scene into a new world and steps it
 * frame by frame, letting a SolutionPlayer act before each step. The loop ends when the
 * controller's graph reaches its finish or fail node, or when a time limit passes. Preferences,
 * screen size and match settings are overwritten and not restored.
 */
#include "tools/courses/SolutionReplay.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/match/MatchInfo.h"
#include "game/play/level/GameController.h"
#include "game/play/shot/SolutionPlayer.h"
#include "game/scenes/SingleMatchModeScene.h"
#include "tools/courses/ShotGate.h"

namespace golf::courses {

namespace {
constexpr double kSecondsAfterLastStroke = 40;
}

ReplayResult ReplaySolution(const std::string& course, int levelNumber, const SolutionData& solution, int phase) {
    ReplayResult result;
    if (!eng::World::HasScene(SingleMatchModeScene::Name)) SingleMatchModeScene::Register();
    eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
    eng::Screen::SetSize(1600, 900);
    MatchInfo::Reset();
    MatchInfo::SetModeType = MatchInfo::ModeType::SinglePlayer;
    MatchInfo::LevelToLoad = course;
    MatchInfo::LevelIntLoad = levelNumber;
    auto world = std::make_unique<eng::World>();
    world->MakeCurrent();
    for (int i = 0; i < phase; ++i) world->Step(solution.frameTime);
    world->LoadSceneNow(SingleMatchModeScene::Name);
    // The frame count is read after the phase steps and the scene load, so it already includes the
    // frames stepped in the empty world.
    SolutionPlayer player(solution, eng::Time::frameCount, Shoot);
    eng::GameObject* object = world->Find(GameController::ObjectName);
    GameController* controller = object ? object->GetComponent<GameController>() : nullptr;
    if (!controller || !controller->singlePlayerGraph) {
        result.failure = "the play scene has no level controller";
        return result;
    }
    double lastShot = 0;
    const double lastDue = solution.strokes.empty() ? 0 : solution.strokes.back().at;
    while (true) {
        const std::string node = controller->singlePlayerGraph->currentNode();
        if (node == "FinishNode" || node == "FailNode") {
            result.finished = node == "FinishNode";
            break;
        }
        const SolutionPlayer::State state = player.BeforeFrame();
        if (state == SolutionPlayer::State::Shot) lastShot = eng::Time::time;
        const bool done = state == SolutionPlayer::State::Done;
        // Once all strokes are taken the hole has 40 s from the last shot to end. Before that the
        // limit is 160 s past the last recorded moment: a stroke due at 5 s is given up after 165
        // s.
        if ((done && eng::Time::time - lastShot > kSecondsAfterLastStroke) ||
            (!done && eng::Time::time > lastDue + 4 * kSecondsAfterLastStroke)) {
            result.failure = done ? "the last stroke did not finish the hole"
                                  : "stroke " + std::to_string(player.strokesTaken() + 1) + " was never taken";
            break;
        }
        world->Step(solution.frameTime);
    }
    // The counts are copied while the world still exists, since the controller belongs to it. They
    // are filled in after a timeout too.
    result.strokes = controller->numberOfHit;
    result.stars = controller->starAmount;
    // A timeout message set in the loop is kept; this covers holes that ended, but without three
    // stars.
    if (result.failure.empty() && !result.threeStars())
        result.failure = (result.finished ? "finished with " + result.stars : std::string("failed the hole")) +
                         " after " + std::to_string(result.strokes) + " strokes";
    world.reset();
    return result;
}

}  // namespace golf::courses
