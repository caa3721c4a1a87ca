// Whole five-hole matches, headless at 60 frames a second, race and closest to the pin, in the real "RaceMode" and
// "ClosestMode" scenes: the lobby seats five bots, the bots aim and shoot by their own rules, and the player's
// ball is played by autoplay at the bots' middle skill band, through the knock-outs to the end view (or until the
// player is knocked out and the match ends without them). Reports simulated game seconds per wall second, and the
// share of the frame spent in the physics steps (the six balls on the course) against the rest (bots' aiming,
// controllers, timed sequences, the UI model, the camera rig), both measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/bots/BotAutoplay.h"
#include "game/match/MatchInfo.h"
#include "game/match/controllers/KnockoutController.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/input/GameInputController.h"
#include "game/profile/GolfInfo.h"
#include "game/scenes/MatchModeScene.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 60 * 20;
constexpr int kAutoplayBand = 3;

struct MatchRun {
    double simSeconds = 0, wallSeconds = 0, physicsSeconds = 0;
    bool finished = false;
};

MatchRun PlayMatch(const char* scene, uint64_t seed) {
    eng::Time::Reset();
    eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
    golf::GolfInfo::SetUserName("Bench");
    golf::GolfInfo::SetCoinOfString("1000");
    eng::Random::InitState(seed);
    golf::MatchInfo::Reset();
    golf::GameInputController::IsEnabled = false;
    eng::World world;
    world.MakeCurrent();
    MatchRun run;
    Clock::time_point stepStart;
    // Around the physics world's own hook, which installs itself between these two.
    world.AddHook(eng::FramePhase::PhysicsStep, [&](float) { stepStart = Clock::now(); });
    eng::PhysicsWorld::Get(world);
    world.AddHook(eng::FramePhase::PhysicsStep, [&](float) {
        run.physicsSeconds += std::chrono::duration<double>(Clock::now() - stepStart).count();
    });
    const Clock::time_point start = Clock::now();
    world.LoadSceneNow(scene);
    auto* match = dynamic_cast<golf::KnockoutController*>(golf::MatchController::Instance);
    if (!match || !match->myController) return run;
    bool attached = false;
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        world.Step(kFrame);
        run.simSeconds += kFrame;
        const std::string& node = match->myController->currentNode();
        if (!attached && node == "PlayNode") {
            std::string error;
            if (!golf::BotAutoplay::Attach(world, kAutoplayBand, true, &error)) {
                eng::Log::Error("MatchBench: " + error);
                break;
            }
            attached = true;
        }
        if (node == "FinishNode") {
            run.finished = true;
            break;
        }
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    golf::MatchInfo::Reset();
    return run;
}

void Match(benchmark::State& state, const char* scene) {
    eng::Log::SetEcho(false);
    golf::RegisterCourses(golf::FindContentDir(), golf::CourseLoad::OnFirstUse);
    if (!eng::World::HasScene(golf::MatchModeScene::RaceName)) golf::MatchModeScene::Register();
    MatchRun total;
    uint64_t seed = 1;
    for (auto _ : state) {
        const MatchRun run = PlayMatch(scene, seed++);
        if (!run.finished) state.SkipWithError("the match did not reach its end view");
        total.simSeconds += run.simSeconds;
        total.wallSeconds += run.wallSeconds;
        total.physicsSeconds += run.physicsSeconds;
    }
    state.counters["game_s_per_wall_s"] = total.simSeconds / total.wallSeconds;
    state.counters["physics_share"] = total.physicsSeconds / total.wallSeconds;
    state.counters["game_s_per_match"] = total.simSeconds / double(state.iterations());
}

BENCHMARK_CAPTURE(Match, Race, golf::MatchModeScene::RaceName)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Match, Closest, golf::MatchModeScene::ClosestName)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
