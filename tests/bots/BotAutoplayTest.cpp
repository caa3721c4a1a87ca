/*
 * Lets autoplay take the local player's ball through a match scene, from the lobby to the end of
 * the hole. MatchPlay hooks the player's score reports; the tests attach autoplay, then step the
 * world until a condition holds or a limit of game time runs out. Autoplay removes itself when its
 * work is done, so its absence from the ball is part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/bots/BotAutoplay.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/PlayReports.h"
#include "game/play/level/Level.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/LobbyScene.h"

namespace {

using golf::MatchInfo;
using Mode = MatchInfo::ModeType;

// A match scene from the lobby tests' fixture, the player's reports kept.
class MatchPlay : public lobby_test::LobbyScene {
public:
    // The callbacks capture this, so the object has to stay in place while its world can still
    // report. Each report is appended, which lets the tests count reports as well as read them.
    MatchPlay(Mode mode, uint64_t seed) : LobbyScene(mode, {"Robin"}, seed) {
        auto& reports = golf::PlayReports::Of(world);
        reports.raceUpdateScore = [this](float score) { race.push_back(score); };
        reports.closestUpdateScore = [this](float score, bool) { closest.push_back(score); };
    }
    std::vector<float> race, closest;
};

TEST(BotAutoplay, PlaysThePlayersRaceHoleToTheCupOnceTheHoleIsInPlay) {
    MatchPlay m(Mode::Race, 3);
    std::string error;
    golf::BotAutoplay* autoplay = golf::BotAutoplay::Attach(m.world, 3, false, &error);
    ASSERT_NE(autoplay, nullptr) << error;
    // Replacing the skill after attaching frees the run from the spread of band 3.
    autoplay->skill = {0, 1};
    golf::BallBehaviour* ball = golf::BallBehaviour::LocalPlayerInstance;
    ASSERT_TRUE(testing_support::RunUntil(m.world, 15, [&] { return m.controller->gameEnabled; }));
    EXPECT_EQ(autoplay->shots(), 0) << "no shot during the lobby";
    const float limit = float(golf::Level::Instance->par) * golf::Level::kRaceSecondsPerPar;
    ASSERT_TRUE(testing_support::RunUntil(m.world, 2 * limit, [&] { return ball->isInHole; }));
    // Comparing the whole list checks the score and that it was reported just once.
    EXPECT_EQ(m.race, std::vector<float>{0});
    testing_support::RunFor(m.world, 0.1f);
    // The component is looked up through the ball because the autoplay pointer no longer leads to
    // a live one.
    EXPECT_EQ(ball->GetComponent<golf::BotAutoplay>(), nullptr) << "it leaves when the hole ends";
    EXPECT_TRUE(eng::Log::Contains("Autoplay: the hole ended after"));
}

TEST(BotAutoplay, TakesTheOneClosestShotAndLeaves) {
    MatchPlay m(Mode::Closest, 4);
    std::string error;
    ASSERT_NE(golf::BotAutoplay::Attach(m.world, 0, false, &error), nullptr) << error;
    golf::BallBehaviour* ball = golf::BallBehaviour::LocalPlayerInstance;
    ASSERT_TRUE(testing_support::RunUntil(m.world, 30, [&] { return !m.closest.empty(); }));
    EXPECT_EQ(ball->GetComponent<golf::BotAutoplay>(), nullptr);
    // The extra five seconds would bring a second result to light.
    testing_support::RunFor(m.world, 5);
    EXPECT_EQ(m.closest.size(), 1u) << "one shot, one result";
}

TEST(BotAutoplay, RefusesAnUnknownBandOrAMissingBall) {
    eng::World world;
    world.MakeCurrent();
    std::string error;
    EXPECT_EQ(golf::BotAutoplay::Attach(world, 0, false, &error), nullptr);
    EXPECT_EQ(error, "the scene has no player ball");
    // The world still has no ball, yet the error names the band: the band is checked first.
    EXPECT_EQ(golf::BotAutoplay::Attach(world, -1, false, &error), nullptr);
    EXPECT_EQ(error, "band -1 is outside the skill table 0..3");
}

}  // namespace
