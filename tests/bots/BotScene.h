#pragma once
// A world for bot tests: seeded random, a match in a chosen mode with a recording controller, an optional course
// (a small inline one or a match hole from content) with the bots' hooks, and bots spawned from the real template.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiBuilder.h"
#include "game/bots/BotCourseHooks.h"
#include "game/bots/GolfBot.h"
#include "game/bots/GolfBotFactory.h"
#include "game/match/MatchInfo.h"
#include "game/play/course/CourseBuilder.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/RecordingMatchController.h"

namespace bot_test {

inline constexpr float kFrame = testing_support::kFrame;
inline constexpr float kBallY = 0.11f;  // a ball's centre resting on a green at height 0

// A flat green from z = -3 to 6 with the cup at z = 4.5, a fall below it out of bounds, a tee zone (z -2..2) with
// the given targets and a green zone (z 2..6) aiming at the cup.
inline std::string SmallCourse(const std::string& teeTargets) {
    return R"({"world": "Desert", "tee": [0, 0.5, 0], "cup": {"position": [0, 4.5]},
        "greens": [{"rect": {"min": [-3, -3], "max": [3, 6]}}],
        "outOfBounds": [{"name": "Below", "position": [0, -3, 0], "size": [80, 1, 80]}],
        "aiZones": [{"name": "Tee", "position": [0, 0.5, 0], "size": [6, 1.2, 4], "targets": )" +
           teeTargets + R"(},
                    {"name": "Green", "position": [0, 0.5, 4], "size": [6, 1.2, 4],
                     "targets": [{"position": [0, 0, 4.5], "HitPower": 0.1}]}]})";
}

class BotScene {
public:
    explicit BotScene(golf::MatchInfo::ModeType mode, bool gravity = true, uint64_t seed = 7) {
        eng::Time::Reset();
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        golf::MatchInfo::Reset();
        golf::MatchInfo::SetModeType = mode;
        eng::Random::InitState(seed);
        world.MakeCurrent();
        if (!gravity) eng::PhysicsWorld::Get(world).SetGravity({0, 0, 0});
        golf::BotCourseHooks::Install(world);
        controller = &world.CreateObject("MatchController").AddComponent<testing_support::RecordingMatchController>();
        eng::ui::CreateCanvas(world, "PlayerUICanvas").SetTag("PlayerUICanvas");
    }
    ~BotScene() { golf::MatchInfo::Reset(); }

    bool LoadInline(const std::string& text) { return Build(golf::ParseCourse("inline.json", text)); }
    bool LoadMatchHole(const std::string& name) {
        return Build(golf::LoadCourseFile(golf::FindContentDir() / "courses" / "match" / (name + ".json")));
    }

    // A bot from the real template at `at`, set up as the lobby does, with the given skill as its only band.
    golf::GolfBot& Bot(const eng::Vector3& at, golf::GolfBotData skill = {0, 1}, const std::string& name = "Ace",
                       int seat = 1) {
        eng::GameObject& o = eng::Instantiate(golf::GolfBotFactory::BotTemplate());
        o.transform().SetPosition(at);
        auto& bot = *o.GetComponent<golf::GolfBot>();
        bot.botData = {skill};
        bot.Initialize(name, 0, seat);
        return bot;
    }

    // The small course with these tee targets, a bot on it as Bot() makes one, and the match in play.
    golf::GolfBot& Playing(const std::string& teeTargets, const eng::Vector3& at, golf::GolfBotData skill = {0, 1},
                           const std::string& name = "Ace", int seat = 1) {
        if (!LoadInline(SmallCourse(teeTargets))) ADD_FAILURE() << "the small course does not parse";
        golf::GolfBot& bot = Bot(at, skill, name, seat);
        controller->gameEnabled = true;
        return bot;
    }

    void Run(float seconds) { testing_support::RunFor(world, seconds); }
    // Frames until the condition holds or the time is up; whether it held.
    template <class F>
    bool RunUntil(float seconds, F&& done) {
        return testing_support::RunUntil(world, seconds, std::forward<F>(done));
    }

    eng::Vector3 Cup() const { return course->transform().Find("Cup")->position(); }

    eng::World world;
    testing_support::RecordingMatchController* controller = nullptr;
    eng::GameObject* course = nullptr;

private:
    bool Build(const golf::CourseParseResult& parsed) {
        if (!parsed.ok()) return false;
        course = &golf::CourseBuilder::Build(world, *parsed.course);
        return true;
    }
};

// Watches a bot's body from frame to frame: a shot frees it, a stop freezes it.
struct ShotWatch {
    explicit ShotWatch(golf::GolfBot& b) : bot(b), wasKinematic(b.cachedRigidbody->isKinematic()) {}
    void Frame() {
        const bool kinematic = bot.cachedRigidbody->isKinematic();
        if (wasKinematic && !kinematic) shots.push_back(eng::Time::time);
        if (!wasKinematic && kinematic) stops.push_back(eng::Time::time);
        wasKinematic = kinematic;
    }
    golf::GolfBot& bot;
    bool wasKinematic;
    std::vector<double> shots, stops;
};

}  // namespace bot_test
