// Whole five-hole matches, headless at 60 frames a second, race and closest to the pin: the showcase scene with six
// balls that are all physics bodies, every golfer shooting towards the cup at the start of each hole (seeded), the
// holes ending by holing out or by the time-out, through the knock-outs to the end view. Reports simulated game
// seconds per wall second, and the share of the frame spent in the physics steps (the six balls on the course)
// against the rest (controllers, timed sequences, the UI model, the camera rig), both measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/match/MatchInfo.h"
#include "game/match/controllers/KnockoutController.h"
#include "game/match/screen/MatchShowcaseScene.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/course/CourseRegistry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 60 * 10;

struct MatchRun {
    double simSeconds = 0, wallSeconds = 0, physicsSeconds = 0;
    bool finished = false;
};

// Every golfer still in shoots towards the cup with a seeded strength and aim.
void ShootAll(eng::World& world) {
    eng::GameObject* cup = golf::BallBehaviour::FindHole();
    if (!cup) return;
    const eng::Vector3 target = cup->transform().position();
    auto aim = [&](const eng::Vector3& from) {
        eng::Vector3 d = target - from;
        d.y = 0;
        d = eng::Normalized(d);
        const float off = eng::Random::Range(-0.15f, 0.15f);
        return eng::Normalized(eng::Vector3(d.x + off * d.z, 0, d.z - off * d.x));
    };
    if (golf::BallBehaviour* ball = golf::BallBehaviour::LocalPlayerInstance)
        ball->MakeShot(golf::Shot::Toward(aim(ball->transform().position()), eng::Random::Range(0.3f, 0.9f)));
    for (eng::GameObject* bot : world.FindGameObjectsWithTag("ballbot")) {
        auto* body = bot->GetComponent<eng::Rigidbody>();
        if (!body) continue;
        body->SetPosition(bot->transform().position());
        body->SetVelocity(aim(bot->transform().position()) * eng::Random::Range(2.0f, 6.0f));
    }
}

MatchRun PlayMatch(const char* scene, uint64_t seed) {
    eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
    eng::Random::InitState(seed);
    golf::MatchInfo::Reset();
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
    world.LoadSceneNow(scene);
    for (eng::GameObject* bot : world.FindGameObjectsWithTag("ballbot")) {
        bot->AddComponent<eng::SphereCollider>().SetRadius(0.5f);
        auto& body = bot->AddComponent<eng::Rigidbody>();
        body.SetMass(1);
        body.SetCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
    }
    auto* match = dynamic_cast<golf::KnockoutController*>(golf::MatchController::Instance);
    if (!match) return run;
    bool wasEnabled = false;
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        if (match->gameEnabled && !wasEnabled) ShootAll(world);
        wasEnabled = match->gameEnabled;
        world.Step(kFrame);
        run.simSeconds += kFrame;
        if (match->myController && match->myController->currentNode() == "FinishNode") {
            run.finished = true;
            break;
        }
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

void Match(benchmark::State& state, const char* scene) {
    eng::Log::SetEcho(false);
    golf::RegisterCourses(golf::FindContentDir(), golf::CourseLoad::OnFirstUse);
    golf::MatchShowcaseScene::Register();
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

BENCHMARK_CAPTURE(Match, Race, golf::MatchShowcaseScene::Name)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Match, Closest, golf::MatchShowcaseScene::ClosestName)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
