// Closest-to-the-pin matches: one report per golfer ends the hole, the farthest is knocked out (the later seat on
// a tie), aces beat every distance, a ball out of bounds scores twice its distance, the list reads "Aced" or
// "{0:F2}ft", and the time-out finishes everyone with a limit of 30 s on the first hole and 25 s after.
#include <gtest/gtest.h>

#include <cmath>

#include "MatchFixture.h"
#include "game/match/controllers/ClosestGameController.h"
#include "game/play/ball/PlayReports.h"

namespace {

using golf::ClosestGameController;
using golf::MatchInfo;
using golf::test::MatchFixture;

// Lies below every real distance, so an ascending sort puts balls in the cup first without a
// special case.
constexpr float kAce = -1;

// One hole's results and the seat that must leave. The index in scores is the seat number, and
// seat 0 is the player.
struct KnockOutCase {
    const char* name;
    std::vector<float> scores;  // seats 0 to 5; -1 is in the cup
    int knockedOut;
};

class ClosestKnockOut : public ::testing::TestWithParam<KnockOutCase> {};

// The player reports through PlayReports and the bots through UpdateScore, so both routes feed one
// ranking. In "two_aces" the scores are -1, 3, -1, 4.5, 2 and 1; the greatest is 4.5, so seat 3
// goes.
TEST_P(ClosestKnockOut, TheGreatestScoreGoesAndTheLaterSeatOnATie) {
    const KnockOutCase& c = GetParam();
    MatchFixture f{MatchInfo::ModeType::Closest};
    ClosestGameController& closest = f.Start<ClosestGameController>();
    golf::PlayReports& reports = golf::PlayReports::Of(f.world);
    reports.ClosestUpdateScore(c.scores[0], c.scores[0] == kAce);
    for (int seat = 1; seat <= 4; ++seat) f.Bot(seat).Report(c.scores[size_t(seat)], c.scores[size_t(seat)] == kAce);
    EXPECT_TRUE(closest.gameEnabled) << "the hole waits for every golfer";
    // Seat 5 is held back from the loop so that the hole can be checked as still running with five
    // of six reports in.
    f.Bot(5).Report(c.scores[5], c.scores[5] == kAce);
    EXPECT_FALSE(closest.gameEnabled);
    EXPECT_EQ(closest.Ranking().back().actorId, c.knockedOut);
    int aces = 0;
    // Exact comparison of floats is sound here, as an ace is stored as the very constant it is
    // compared with and is never computed.
    for (float s : c.scores) aces += s == kAce;
    EXPECT_EQ(f.HoleEffectsPlayed(), aces) << "the hole effect plays for balls in the cup only";
    f.UntilNextHoleOrEnd();
    // Losing the player ends the match, so there is no next hole on which to count the remaining
    // seats.
    if (c.knockedOut == 0) {
        EXPECT_EQ(f.Node(), "FinishNode");
        return;
    }
    EXPECT_TRUE(f.EntryLost(c.knockedOut));
    EXPECT_EQ(closest.playerCount, 5);
    EXPECT_EQ(f.SeatsLeft().size(), 5u);
}

// Ties go against the higher seat: in "tie_farthest" seats 1 and 3 both score 6 and seat 3 leaves,
// and with six aces all are level, so seat 5 leaves.
INSTANTIATE_TEST_SUITE_P(Cases, ClosestKnockOut,
                         ::testing::Values(KnockOutCase{"two_aces", {kAce, 3, kAce, 4.5f, 2, 1}, 3},
                                           KnockOutCase{"six_aces", {kAce, kAce, kAce, kAce, kAce, kAce}, 5},
                                           KnockOutCase{"tie_farthest", {1, 6, 2, 6, 3, 4}, 3},
                                           KnockOutCase{"player_farthest", {8, 1, 2, 3, 4, 5}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text and the ranking use different rules. A bot at 0.3 or 0.4 is shown as "Aced" but still
// sorts by its distance, behind a real ace at -1. The player's 0.3 is shown as a distance.
TEST(ClosestMatch, ABotRestingCloseReadsAcedYetRanksByItsDistance) {
    MatchFixture f{MatchInfo::ModeType::Closest};
    ClosestGameController& closest = f.Start<ClosestGameController>();
    golf::PlayReports::Of(f.world).ClosestUpdateScore(0.3f, false);
    f.Bot(1).Report(0.4f, false);
    f.Bot(2).Report(0.3f, false);
    f.Bot(3).Report(kAce, true);
    f.Bot(4).Report(3.5f, false);
    EXPECT_EQ(f.EntryText(0), "0.30ft") << "the player's entry reads Aced only in the cup";
    EXPECT_EQ(f.EntryText(1), "Aced");
    EXPECT_EQ(f.EntryText(2), "Aced");
    EXPECT_EQ(f.EntryText(3), "Aced");
    EXPECT_EQ(f.EntryText(4), "3.50ft");
    std::vector<int> order;
    for (const golf::MpPlayer& r : closest.Ranking()) order.push_back(r.actorId);
    // Seat 5 has not reported and keeps 0 for now, ahead of the resting balls.
    EXPECT_EQ(order, (std::vector<int>{3, 5, 0, 2, 1, 4}));
}

TEST(ClosestMatch, OutOfBoundsAtThreeScoresSixAndLosesToFivePointNine) {
    MatchFixture f{MatchInfo::ModeType::Closest};
    ClosestGameController& closest = f.Start<ClosestGameController>();
    f.PlaceBall(3);
    f.ball->OutOfBounds();
    // The ball's centre rests half its scale above the cup's height, so the true distance is the
    // hypotenuse, a little over 3. Doubled, it is a little over 6, which is what puts the player
    // behind the bot at 5.9.
    EXPECT_NEAR(closest.RecordOfSeat(0)->hits, 2 * std::hypot(3.0f, golf::BallBehaviour::kNormalScale / 2), 1e-4);
    for (int seat = 1; seat <= 5; ++seat) f.Bot(seat).Report(seat == 1 ? 5.9f : 1, false);
    EXPECT_EQ(closest.Ranking().back().actorId, 0);
    f.UntilNextHoleOrEnd();
    EXPECT_EQ(f.Node(), "FinishNode");
}

// At the time-out every bot that has not finished reports twice its distance: 1.5, 0.5, 0.25 and
// 0.75 become 3, 1, 0.5 and 1.5. Bot 1 has already reported and is not scored again. The player
// lies about 2 away and must still rank ahead of seat 2, so that score may not be doubled to 4.
TEST(ClosestMatch, TheTimeOutFinishesEveryoneAfterThirtySecondsThenHolesLastTwentyFive) {
    MatchFixture f{MatchInfo::ModeType::Closest};
    ClosestGameController& closest = f.Start<ClosestGameController>();
    EXPECT_GT(closest.timerTime, 29) << "no hole sets the limit in this mode";
    f.PlaceBall(2);
    f.Bot(1).Report(1, false);
    f.Bot(2).distance = 1.5f;  // rolling: scores 3
    f.Bot(3).distance = 0.5f;
    f.Bot(4).distance = 0.25f;
    f.Bot(5).distance = 0.75f;
    f.Seconds(29);
    EXPECT_TRUE(closest.gameEnabled);
    // Brings the total to about 30.5 s, just past the limit that was still running at 29.
    f.Seconds(1.5f);
    EXPECT_FALSE(closest.gameEnabled);
    EXPECT_TRUE(f.ball->isInHole) << "the player's ball is finished";
    EXPECT_FLOAT_EQ(closest.RecordOfSeat(2)->hits, 3);
    EXPECT_EQ(closest.Ranking().back().actorId, 2);
    EXPECT_EQ(closest.numberInHole, 6);
    f.UntilNextHoleOrEnd();
    ASSERT_TRUE(closest.gameEnabled);
    // The clock may already have lost a few frames when the wait returns, so the new limit is
    // checked as a range and not as exactly 25.
    EXPECT_GT(closest.timerTime, 24);
    EXPECT_LE(closest.timerTime, 25);
    EXPECT_EQ(closest.playerCount, 5);
}

// The player aces each hole while the remaining bots score 1, 2, 3 and so on in list order, so the
// last bot in the list leaves each time. Six golfers shrink to one in five holes.
TEST(ClosestMatch, AWholeMatchOfFiveHolesEndsWithTheLastGolferStanding) {
    MatchFixture f{MatchInfo::ModeType::Closest};
    ClosestGameController& closest = f.Start<ClosestGameController>();
    for (int hole = 1; hole <= 5; ++hole) {
        ASSERT_TRUE(closest.gameEnabled) << "hole " << hole;
        golf::PlayReports::Of(f.world).ClosestUpdateScore(kAce, true);
        float d = 1;
        for (auto* bot : f.BotsLeft()) bot->Report(d++, false);
        f.UntilNextHoleOrEnd();
    }
    EXPECT_EQ(f.Node(), "FinishNode");
    EXPECT_EQ(closest.winPlaceText->text, "1st Place!");
    // The fixture starts with 1000 coins and takes no entry fee, so first place gives 1000 + 400.
    // The retry below then pays the 100 entry, leaving 1300.
    EXPECT_EQ(golf::GolfInfo::Cash(), 1400);
    EXPECT_EQ(f.SeatsLeft(), std::vector<int>{0});
    closest.RetryMode();
    f.Seconds(0.2f);
    EXPECT_EQ(f.world.activeScene(), "ClosestMode") << "a retry starts a new match of the same mode";
    EXPECT_EQ(golf::GolfInfo::Cash(), 1300);
}

}  // namespace
