// Race matches driven as the lobby and the bots drive them: holes ending on the fifth finisher, time-outs scored
// by distance, the knock-out order, the timer display, the outcomes with and without a backend login, the retries,
// the pause and the standings.
#include <gtest/gtest.h>

#include <cmath>

#include "MatchFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/kit/Popups.h"
#include "game/cameras/BirdsEyeControl.h"
#include "game/match/controllers/RaceGameController.h"
#include "game/match/standings/EndPlayerEntry.h"
#include "game/play/level/LevelAds.h"

namespace {

using golf::MatchInfo;
using golf::RaceGameController;
using golf::test::MatchFixture;
using golf::test::RecordingBackend;

// GoogleTest builds a new fixture object for each TEST_F, so each of these tests starts with its
// own match world and six golfers: the player in seat 0 and bots in seats 1 to 5.
class RaceMatch : public ::testing::Test {
protected:
    MatchFixture f{MatchInfo::ModeType::Race};
};

// One hole in which everyone holes out but the last golfer: the player when `playerLast`, else the bot in the
// highest seat still in.
void PlayHole(MatchFixture& f, bool playerLast) {
    // The list is taken before anyone reports, so it holds the bots that started this hole. With n
    // golfers left, n - 1 finishers end the hole, whichever branch is taken: all the bots, or the
    // player and all bots but one.
    std::vector<golf::test::ScriptedBot*> bots = f.BotsLeft();
    if (!playerLast) {
        f.ball->BallInHole();
        bots.pop_back();
    }
    for (auto* bot : bots) bot->Report(0, true);
    f.UntilNextHoleOrEnd();
}

// Plays the match with the player out on `outOnHole` (0: the player survives every hole).
void PlayMatch(MatchFixture& f, int outOnHole) {
    // Each hole removes one golfer, so five holes bring six down to one. The loop stops early once
    // the player is out, because the match then goes to its finish node. An outOnHole of 0 never
    // equals a hole number, so the player holes out each time.
    for (int hole = 1; hole <= 5 && f.Node() != "FinishNode"; ++hole) PlayHole(f, hole == outOnHole);
}

TEST_F(RaceMatch, FiveGolfersHolingOutEndTheHoleAtOnceAndTheSixthIsKnockedOut) {
    RaceGameController& race = f.Start<RaceGameController>();
    f.Seconds(1);
    ASSERT_TRUE(race.gameEnabled);
    EXPECT_GT(race.timerTime, 50) << "the hole's limit is its par x 15 s";
    f.ball->BallInHole();
    // With the player already in, these four make five finishers and leave seat 3, Chip, as the
    // one still playing.
    for (int seat : {1, 2, 4, 5}) f.Bot(seat).Report(0, true);
    EXPECT_FALSE(race.gameEnabled);
    EXPECT_EQ(race.holesPlayed, 1);
    // A finisher's entry changes to "In Hole", while the golfer left over keeps showing a name.
    EXPECT_EQ(f.EntryText(0), "In Hole");
    EXPECT_EQ(f.EntryText(3), "Chip");
    EXPECT_EQ(f.HoleEffectsPlayed(), 5);
    EXPECT_TRUE(eng::Log::Contains("The last place player is Chip"));
    // The knocked-out golfer must not be counted as a sixth finisher.
    EXPECT_FALSE(eng::Log::Contains("The number in hole is 6"));
    f.Seconds(1);
    EXPECT_TRUE(f.Bot(3).botDead);
    EXPECT_TRUE(race.loserCam->gameObject().activeSelf());

    f.UntilNextHoleOrEnd();
    EXPECT_FALSE(race.loserCam->gameObject().activeSelf());
    // Seats keep their numbers after a knock-out; they are not closed up, so seat 3 simply goes
    // missing.
    EXPECT_EQ(f.SeatsLeft(), (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_TRUE(f.EntryLost(3));
    EXPECT_FALSE(f.EntryLost(2));
    EXPECT_EQ(f.world.Find("Chip_3"), nullptr);
    EXPECT_EQ(race.golfBots.size(), 4u);
    // Five golfers go on to the next hole, but playerCount reads 4: the number of bots left, and
    // also the number of finishers that will end that hole.
    EXPECT_EQ(race.playerCount, 4);
    EXPECT_EQ(golf::Level::Instance->gameObject().name(), "MatchHole1");
    EXPECT_EQ(f.Node(), "PlayNode");
    EXPECT_EQ(f.EntryText(0), "Player");
    EXPECT_EQ(f.Bot(1).restarts, 1);
    EXPECT_FALSE(f.ball->isInHole);
    // The holes field is cleared when the next hole starts, so it tells who has finished the
    // current hole and is no total for the match.
    for (const golf::MpPlayer& r : race.playerListEntries) {
        EXPECT_EQ(r.holes, 0) << r.pseudo;
    }
}

// The player takes the name of the bot in seat 1. Results are tied to the seat, so that bot's
// finish must not land on seat 0, and its second report on the same hole must change nothing.
TEST_F(RaceMatch, AReportCountsOncePerHoleAndABotNamedLikeThePlayerScoresForItself) {
    RaceGameController& race = f.Start<RaceGameController>("Ace");
    f.Bot(1).Report(0, true);
    f.Bot(1).Report(0, true);
    EXPECT_EQ(race.numberInHole, 1);
    EXPECT_EQ(race.RecordOfSeat(1)->holes, 1);
    EXPECT_EQ(race.RecordOfSeat(0)->holes, 0);
    EXPECT_EQ(f.EntryText(0), "Ace");
}

struct TimeOutCase {
    const char* name;
    // How far from the cup the player's ball is placed, on the same scale as the bots' distances.
    float player;
    std::vector<float> bots;  // seats 1 to 5; a negative one holes out before the time-out
    int knockedOut;
};

class RaceTimeOut : public ::testing::TestWithParam<TimeOutCase> {};

TEST_P(RaceTimeOut, EveryoneStillPlayingIsScoredByDistanceAndTheFarthestGoes) {
    const TimeOutCase& c = GetParam();
    // The fixture is a local here because the parameterised suite does not derive from RaceMatch.
    MatchFixture f{MatchInfo::ModeType::Race};
    RaceGameController& race = f.Start<RaceGameController>();
    f.PlaceBall(c.player);
    for (int seat = 1; seat <= 5; ++seat) {
        // A golfer without a report is scored from this distance when time runs out. A negative
        // value only marks a bot that reports itself holed below.
        f.Bot(seat).distance = c.bots[size_t(seat - 1)];
        if (c.bots[size_t(seat - 1)] < 0) f.Bot(seat).Report(0, true);
    }
    // Stops one second before the limit of par x 15 s; the next 1.5 s pass it by half a second,
    // enough for the time-out but short of the next hole.
    f.Seconds(golf::test::kHolePar * 15 - 1);
    EXPECT_TRUE(race.gameEnabled) << "the hole's limit has not run out yet";
    f.Seconds(1.5f);
    EXPECT_EQ(race.timerText->text, "0");
    EXPECT_EQ(race.holesPlayed, 1);
    // The ball rests at its radius above the cup's height.
    EXPECT_NEAR(race.RecordOfSeat(0)->hits, std::hypot(c.player, golf::BallBehaviour::kNormalScale / 2), 1e-4);
    for (int seat = 1; seat <= 5; ++seat) {
        // A bot that holed out scores 0, so its marker of -1 has to be raised to 0 before
        // comparing.
        const float expected = std::max(0.0f, c.bots[size_t(seat - 1)]);
        EXPECT_FLOAT_EQ(race.RecordOfSeat(seat)->hits, expected) << "seat " << seat;
        // A time-out marks the hole as played for everybody, holed or not.
        EXPECT_EQ(race.RecordOfSeat(seat)->holes, 1);
    }
    // The ranking runs from nearest to farthest, so its last record is the golfer who goes.
    EXPECT_EQ(race.Ranking().back().actorId, c.knockedOut);
    f.UntilNextHoleOrEnd();
    // Losing the player ends the match at once, while losing a bot leaves five seats for another
    // hole.
    if (c.knockedOut == 0) {
        EXPECT_EQ(f.Node(), "FinishNode");
    } else {
        EXPECT_TRUE(f.EntryLost(c.knockedOut));
        EXPECT_EQ(f.SeatsLeft().size(), 5u);
    }
}

// With distances 2 for the player and 3, 7, 1, 5, 4 for the bots, seat 2 is farthest and goes.
// When seats 2 and 4 both stand at 7, the later seat 4 goes. In the last case seats 1 and 3 score
// 0, so the player at 0.5 ranks behind them and seat 2 at 8 is out; two finishers are too few to
// end the hole before the time-out.
INSTANTIATE_TEST_SUITE_P(Cases, RaceTimeOut,
                         ::testing::Values(TimeOutCase{"nobody_in", 2, {3, 7, 1, 5, 4}, 2},
                                           TimeOutCase{"tie_goes_to_the_later_seat", 2, {3, 7, 1, 7, 4}, 4},
                                           TimeOutCase{"player_farthest", 9, {3, 7, 1, 5, 4}, 0},
                                           TimeOutCase{"holed_out_beat_every_distance", 0.5f, {-1, 8, -1, 2, 3}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceMatch, TheTimerShowsNothingAboveTenSecondsThenWholeSecondsHalvesToEven) {
    RaceGameController& race = f.Start<RaceGameController>();
    struct Row {
        float left;
        bool shown;
        const char* text;
    };
    // The display starts at exactly 10 s, so 10.25 is still hidden. Halves round to the even
    // neighbour: 9.5 gives 10, 8.5 gives 8 and 0.5 gives 0.
    for (const Row& row : {Row{12, false, ""}, Row{10.25f, false, ""}, Row{10, true, "10"}, Row{9.5f, true, "10"},
                           Row{8.5f, true, "8"}, Row{3.25f, true, "3"}, Row{0.5f, true, "0"}}) {
        // The step takes its 0.25 s off before the text is set, so it is added first. These values
        // are exact in binary floating point, which keeps the halves true halves.
        race.timerTime = row.left + 0.25f;
        f.world.Step(0.25f);
        EXPECT_EQ(race.timerObject->activeSelf(), row.shown) << row.left;
        if (row.shown) {
            EXPECT_EQ(race.timerText->text, row.text) << row.left;
        }
    }
}

struct OutcomeCase {
    const char* name;
    int outOnHole;  // 0: the player wins
    int multiplier;
    const char* place;
    // Signed changes, added below to the starting balances of 1000 coins, 50 trophies and 10
    // points.
    int coins, trophies, points;
    const char* trigger;
    std::vector<std::string> backend;  // what a signed-in backend is sent
};

class RaceOutcome : public ::testing::TestWithParam<std::tuple<OutcomeCase, bool>> {};

TEST_P(RaceOutcome, PaysByPlaceTheSameWithOrWithoutALogin) {
    const auto& [c, loggedIn] = GetParam();
    MatchFixture f{MatchInfo::ModeType::Race};
    RecordingBackend backend;
    backend.loggedIn = loggedIn;
    golf::BackendManager::instance = &backend;
    // The multiplier has to be in place before the start, since its badge is checked as soon as
    // the match begins.
    MatchInfo::AdMultiplier = c.multiplier;
    RaceGameController& race = f.Start<RaceGameController>();
    EXPECT_EQ(race.multiplierObject->activeSelf(), c.multiplier == 2);
    PlayMatch(f, c.outOnHole);
    ASSERT_EQ(f.Node(), "FinishNode");
    EXPECT_EQ(race.winPlaceText->text, c.place);
    EXPECT_EQ(golf::GolfInfo::Cash(), 1000 + c.coins);
    EXPECT_EQ(golf::GolfInfo::CrownAmount(), 50 + c.trophies);
    EXPECT_EQ(golf::GolfInfo::XPoint(), 10 + c.points);
    EXPECT_EQ(race.pointsWonText->text, "+" + std::to_string(c.points));
    if (c.coins) {
        EXPECT_EQ(race.coinWonText->text, "+" + std::to_string(c.coins));
    }
    if (c.trophies) {
        // A loss already carries its minus sign from to_string, so only a gain gets a plus.
        EXPECT_EQ(race.crownWonText->text, (c.trophies > 0 ? "+" : "") + std::to_string(c.trophies));
    }
    // The calls must match in order as well as content. Without a login nothing is sent, yet the
    // local balances above change by the same amounts.
    EXPECT_EQ(backend.calls, loggedIn ? c.backend : std::vector<std::string>{});
    EXPECT_FALSE(race.endViewAnimator->IsTriggerSet(c.trigger)) << "the animation waits half a second";
    // 0.6 s is just past the half-second delay, so the trigger has to be set by now.
    f.Seconds(0.6f);
    EXPECT_TRUE(race.endViewAnimator->IsTriggerSet(c.trigger));
}

// Each outcome runs with and without a login. A multiplier of 2 doubles coins, points and won
// trophies, as in 400, 3 and 10 becoming 800, 6 and 20, but the loss of 10 trophies stays at 10.
// The backend gets coins and trophies as changes but the UserData values as new totals, so a win
// sends "UpdateTrophy 10" and then crown_balance=60. Coins or trophies that do not change are not
// sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceOutcome,
    ::testing::Combine(
        ::testing::Values(OutcomeCase{"win",
                                      0,
                                      1,
                                      "1st Place!",
                                      400,
                                      10,
                                      3,
                                      "ShowTrophy",
                                      {"AddCurrency ST 400", "UpdateDailyLeaders 400", "UpdateTrophy 10",
                                       "UserData crown_balance=60", "UserData X_Points=13"}},
                          OutcomeCase{"win_doubled",
                                      0,
                                      2,
                                      "1st Place!",
                                      800,
                                      20,
                                      6,
                                      "ShowTrophy",
                                      {"AddCurrency ST 800", "UpdateDailyLeaders 800", "UpdateTrophy 20",
                                       "UserData crown_balance=70", "UserData X_Points=16"}},
                          OutcomeCase{"second",
                                      5,
                                      1,
                                      "2nd Place!",
                                      100,
                                      0,
                                      1,
                                      "JustCoins",
                                      {"AddCurrency ST 100", "UpdateDailyLeaders 100", "UserData X_Points=11"}},
                          OutcomeCase{"second_doubled",
                                      5,
                                      2,
                                      "2nd Place!",
                                      200,
                                      0,
                                      2,
                                      "JustCoins",
                                      {"AddCurrency ST 200", "UpdateDailyLeaders 200", "UserData X_Points=12"}},
                          OutcomeCase{"runner_up", 3, 1, "Runner Up", 0, 0, 1, "JustPoints", {"UserData X_Points=11"}},
                          OutcomeCase{
                              "runner_up_hole_two", 2, 2, "Runner Up", 0, 0, 2, "JustPoints", {"UserData X_Points=12"}},
                          OutcomeCase{"first_out",
                                      1,
                                      1,
                                      "",
                                      0,
                                      -10,
                                      1,
                                      "LostTrophies",
                                      {"UpdateTrophy -10", "UserData crown_balance=40", "UserData X_Points=11"}},
                          OutcomeCase{"first_out_not_doubled",
                                      1,
                                      2,
                                      "",
                                      0,
                                      -10,
                                      2,
                                      "LostTrophies",
                                      {"UpdateTrophy -10", "UserData crown_balance=40", "UserData X_Points=12"}}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_online" : "_offline");
    });

// 4 - 10 gives -6: the balance is not held at zero.
TEST_F(RaceMatch, TheFirstOutLosesTrophiesBelowZero) {
    golf::GolfInfo::SetCrownAmount(4);
    f.Start<RaceGameController>();
    PlayMatch(f, 1);
    EXPECT_EQ(golf::GolfInfo::CrownAmount(), -6);
}

TEST_F(RaceMatch, TheStandingsListEveryGolferInFinishingOrderWithTheirKnockOutHole) {
    RaceGameController& race = f.Start<RaceGameController>();
    PlayMatch(f, 3);
    ASSERT_EQ(f.Node(), "FinishNode");
    std::vector<std::string> rows;
    for (golf::EndPlayerEntry* row : race.endEntries)
        rows.push_back(row->playerNameText->text + "|" + row->rankTypeText->text + "|" + row->rankNumText->text + "|" +
                       row->scoreText->text);
    // PlayMatch puts out the highest seat first: Eagle on hole 1, Divot on hole 2, then the player
    // on hole 3. The golfers still in come first, in seat order and with no hole number; after
    // them come the knocked-out ones, latest first, each with the hole that ended their match.
    EXPECT_EQ(rows, (std::vector<std::string>{"Ace|Semi Pro|5|", "Birdie|Captain|10|", "Chip|Heavyweight|15|",
                                              "Player|Semi Pro|6|3", "Divot|Champ|20|2", "Eagle|Mogul|25|1"}));
    // The background marks the top row, here a bot's, and not the player's own row.
    EXPECT_TRUE(race.endEntries[0]->backGroundImage->activeSelf());
    EXPECT_FALSE(race.endEntries[1]->backGroundImage->activeSelf());
}

TEST_F(RaceMatch, ThePlayerKnockedOutSeesTheKillNodeAndLosesTheBall) {
    f.Start<RaceGameController>();
    PlayHole(f, true);
    // Objects are named by golfer and seat, so this is the player's ball, removed from the world
    // once the player is out.
    EXPECT_EQ(f.world.Find("Player_0"), nullptr);
    EXPECT_EQ(f.Node(), "FinishNode");
    EXPECT_TRUE(eng::Log::Contains("The last place player is Player"));
}

// The name and the complete list of labels must match, in order; a popup with one label more or
// less does not count.
bool PopupShown(const std::string& name, const std::vector<std::string>& labels) {
    for (const eng::ui::ShownPopup& p : eng::ui::Popups::Shown())
        if (p.name == name && p.labels == labels) return true;
    return false;
}

TEST_F(RaceMatch, RetryChargesTheFeeOnceAndStartsANewRace) {
    RecordingBackend backend;
    golf::BackendManager::instance = &backend;
    MatchInfo::AdMultiplier = 2;
    RaceGameController& race = f.Start<RaceGameController>();
    race.RetryMode();
    // The second press must do nothing: one fee of 100 leaves 900 and only one call reaches the
    // backend. The multiplier also falls back to 1, so the new race does not inherit the doubled
    // payout.
    race.RetryMode();
    EXPECT_EQ(golf::GolfInfo::Cash(), 900);
    EXPECT_EQ(backend.calls, std::vector<std::string>{"SubtractCurrency ST 100"});
    EXPECT_EQ(MatchInfo::AdMultiplier, 1);
    f.Seconds(0.2f);
    EXPECT_EQ(f.world.activeScene(), "RaceMode");
}

TEST_F(RaceMatch, RetriesWithoutTheFeeShowOutOfCoinsAndChargeNothing) {
    // One coin short of the fee of 100, the closest balance that still has to be refused.
    golf::GolfInfo::SetCash(99);
    RaceGameController& race = f.Start<RaceGameController>();
    race.RetryMode();
    race.RetryModeMultiplier();
    EXPECT_EQ(golf::GolfInfo::Cash(), 99);
    int outOfCoins = 0;
    for (const eng::ui::ShownPopup& p : eng::ui::Popups::Shown())
        outOfCoins +=
            p.name == "Popup2" && p.labels == std::vector<std::string>{"Out of Coins", "Get More In The Store!"};
    // One popup for each kind of retry, so the multiplier retry also reports the missing coins.
    EXPECT_EQ(outOfCoins, 2);
    f.Seconds(0.2f);
    EXPECT_NE(f.world.activeScene(), "RaceMode");
}

TEST_F(RaceMatch, TheMultiplierRetryPaysOnlyWhenAVideoCanBeShown) {
    RaceGameController& race = f.Start<RaceGameController>();
    golf::LevelAds& ads = golf::LevelAds::Of(f.world);
    bool ready = false;
    int shown = 0;
    // Both hooks capture locals by reference, so changing ready later changes what the next retry
    // sees.
    ads.rewardedReady = [&] { return ready; };
    ads.showRewarded = [&] { ++shown; };
    race.RetryModeMultiplier();
    EXPECT_TRUE(PopupShown("Popup1", {"No Videos", "Sorry, No Videos are available!"}));
    EXPECT_EQ(golf::GolfInfo::Cash(), 1000);
    ready = true;
    // The refused attempt charged nothing and did not use up the retry, so this second press still
    // goes through and pays the fee.
    race.RetryModeMultiplier();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ads.adZone, "Multiplier");
    EXPECT_EQ(golf::GolfInfo::Cash(), 900);
}

TEST_F(RaceMatch, PausingAbandonsTheMatchForTheMainMenu) {
    f.Start<RaceGameController>();
    f.world.SetApplicationPaused(true);
    EXPECT_TRUE(PopupShown("Popup1", {"Timed Out", "Life Moves Fast! Mini Golf Moves Faster!"}));
    EXPECT_TRUE(eng::Log::Contains("We are changing the pause the game"));
    f.world.SetApplicationPaused(false);
    EXPECT_TRUE(eng::Log::Contains("We are wide awake"));
    f.Seconds(0.2f);
    EXPECT_EQ(f.world.activeScene(), "MainMenu");
    // Leaving this way costs nothing: coins and trophies stay at their starting values, without
    // the loss that the first golfer out takes.
    EXPECT_EQ(golf::GolfInfo::Cash(), 1000);
    EXPECT_EQ(golf::GolfInfo::CrownAmount(), 50);
}

TEST_F(RaceMatch, TheBirdsEyeButtonTogglesTheOverviewAndTheShotInput) {
    RaceGameController& race = f.Start<RaceGameController>();
    race.BirdsEyeButton();
    // With no camera to switch to, the press must leave the state unchanged, or the next press
    // would count as switching back.
    EXPECT_FALSE(race._isBird) << "no overview camera in the scene";
    eng::GameObject& view = f.world.CreateObject("BirdsEyeCamera");
    view.SetActive(false);
    // The camera is added after the match started and after a failed press, so the button has to
    // look it up when pressed and must not remember the earlier miss.
    f.world.CreateObject("BirdsEyeCam").AddComponent<golf::BirdsEyeControl>(&view);
    // Set to a known value because the flag is static; the overview must turn shot input off, and
    // leaving it must turn input on again.
    golf::GameInputController::IsEnabled = true;
    race.BirdsEyeButton();
    EXPECT_TRUE(view.activeSelf());
    EXPECT_FALSE(golf::GameInputController::IsEnabled);
    race.BirdsEyeButton();
    EXPECT_FALSE(view.activeSelf());
    EXPECT_TRUE(golf::GameInputController::IsEnabled);
}

}  // namespace
