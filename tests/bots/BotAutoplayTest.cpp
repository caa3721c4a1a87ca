#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/bots/BotAutoplay.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/PlayReports.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/input/GameInputController.h"
#include "game/play/level/Level.h"
#include "game/profile/GolfInfo.h"
#include "game/scenes/MatchModeScene.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/RecordingMatchController.h"

namespace {

using golf::MatchInfo;
using Mode = MatchInfo::ModeType;

// A match scene with the shipped holes and a recording controller, the player's reports kept.
class MatchPlay {
public:
    MatchPlay(Mode mode, uint64_t seed) {
        eng::Time::Reset();
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        MatchInfo::Reset();
        eng::Random::InitState(seed);
        eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        golf::GolfInfo::SetUserName("Robin");
        static const bool registered = [] {
            golf::RegisterCourses(golf::FindContentDir(), golf::CourseLoad::OnFirstUse);
            return true;
        }();
        (void)registered;
        world.MakeCurrent();
        golf::MatchModeScene::Build(world, mode, [this](eng::GameObject& o) -> golf::MatchController& {
            controller = &o.AddComponent<testing_support::RecordingMatchController>();
            return *controller;
        });
        auto& reports = golf::PlayReports::Of(world);
        reports.raceUpdateScore = [this](float score) { race.push_back(score); };
        reports.closestUpdateScore = [this](float score, bool) { closest.push_back(score); };
    }
    ~MatchPlay() {
        MatchInfo::Reset();
        golf::GameInputController::IsEnabled = false;
    }

    eng::World world;
    testing_support::RecordingMatchController* controller = nullptr;
    std::vector<float> race, closest;
};

TEST(BotAutoplay, PlaysThePlayersRaceHoleToTheCupOnceTheHoleIsInPlay) {
    MatchPlay m(Mode::Race, 3);
    std::string error;
    golf::BotAutoplay* autoplay = golf::BotAutoplay::Attach(m.world, 3, &error);
    ASSERT_NE(autoplay, nullptr) << error;
    autoplay->skill = {0, 1};
    golf::BallBehaviour* ball = golf::BallBehaviour::LocalPlayerInstance;
    ASSERT_TRUE(testing_support::RunUntil(m.world, 15, [&] { return m.controller->gameEnabled; }));
    EXPECT_EQ(autoplay->shots(), 0) << "no shot during the lobby";
    const float limit = float(golf::Level::Instance->par) * golf::Level::kRaceSecondsPerPar;
    ASSERT_TRUE(testing_support::RunUntil(m.world, 2 * limit, [&] { return ball->isInHole; }));
    EXPECT_EQ(m.race, std::vector<float>{0});
    testing_support::RunFor(m.world, 0.1f);
    EXPECT_EQ(ball->GetComponent<golf::BotAutoplay>(), nullptr) << "it leaves when the hole ends";
    EXPECT_TRUE(eng::Log::Contains("Autoplay: the hole ended after"));
}

TEST(BotAutoplay, TakesTheOneClosestShotAndLeaves) {
    MatchPlay m(Mode::Closest, 4);
    std::string error;
    ASSERT_NE(golf::BotAutoplay::Attach(m.world, 0, &error), nullptr) << error;
    golf::BallBehaviour* ball = golf::BallBehaviour::LocalPlayerInstance;
    ASSERT_TRUE(testing_support::RunUntil(m.world, 30, [&] { return !m.closest.empty(); }));
    EXPECT_EQ(ball->GetComponent<golf::BotAutoplay>(), nullptr);
    testing_support::RunFor(m.world, 5);
    EXPECT_EQ(m.closest.size(), 1u) << "one shot, one result";
}

TEST(BotAutoplay, RefusesAnUnknownBandOrAMissingBall) {
    eng::World world;
    world.MakeCurrent();
    std::string error;
    EXPECT_EQ(golf::BotAutoplay::Attach(world, 0, &error), nullptr);
    EXPECT_EQ(error, "the scene has no player ball");
    EXPECT_EQ(golf::BotAutoplay::Attach(world, -1, &error), nullptr);
    EXPECT_EQ(error, "band -1 is outside the skill table 0..3");
}

}  // namespace
