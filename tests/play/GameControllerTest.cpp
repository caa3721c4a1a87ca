/*
 * Drives a GameController in a small hand-built world, without a course or a moving ball. A test
 * sets the stored values it needs, calls Make, raises the ball's static events to count strokes or
 * stops, and then calls GameOver or a button method. The outcome is read back from the controller,
 * the navigation graph, GolfInfo and PlayerPrefs. Backends and advert hooks are replaced by fakes
 * that record or count calls. Much of this state is static, so its setup and clearing around each
 * test matter as much as the calls themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlayTestWorld.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/backend/BackendManager.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/level/GameController.h"
#include "game/play/level/LevelAds.h"
#include "game/profile/GolfInfo.h"

using golf::BackendManager;
using golf::GameController;
using golf::GolfInfo;

namespace {

// A signed-in backend that keeps what it was sent.
class RecordingBackend : public BackendManager {
public:
    bool IsClientLoggedIn() const override { return true; }
    void AddCurrency(const std::string& code, long long amount) override { currency.push_back({code, amount}); }
    void UpdateDailyLeaders(long long value) override { leaders.push_back(value); }
    // Calls ok before returning, so the success message is already in the log when GameOver comes
    // back. The failure callback is left unnamed and never runs.
    void UpdateUserData(const std::string& key, const std::string& value, std::function<void()> ok,
                        std::function<void(const std::string&)>) override {
        userData.push_back({key, value});
        ok();
    }
    std::vector<std::pair<std::string, long long>> currency;
    std::vector<long long> leaders;
    std::vector<std::pair<std::string, std::string>> userData;
};

// The member t is constructed before SetUp runs, and its constructor resets the game's statics.
// The sounds and level number set in SetUp therefore survive until the test body.
class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::audio::SoundPlayer::Reset();
        eng::audio::SoundPlayer::Register("MySounds", {"RetryShotPowerUp"});
        // Level 7 gives the key "Level.007.StarsCount", which is the default argument of Stars().
        golf::MatchInfo::LevelIntLoad = 7;
    }
    // The backends are locals of the test bodies, while this pointer is static. It has to be
    // cleared so that no later test reaches a destroyed object.
    void TearDown() override { BackendManager::instance = nullptr; }

    // Wires up the controller between BeginBuild and EndBuild, runs one frame, and sets the par
    // last. Stored values the controller should start from must be set before this call: an advert
    // counter of 4 is already 5 when it returns.
    GameController& Make(int par) {
        t.world.BeginBuild();
        eng::GameObject& canvas = eng::ui::CreateCanvas(t.world, "Canvas");
        graph = &eng::ui::CreateNavigation(canvas, "Graph", {"PlayNode", "FinishNode", "FailNode"}, "PlayNode");
        ball = &golf::BallFactory::Create(t.world, {0, 1, 0});
        controller = &t.world.CreateObject("GameController").AddComponent<GameController>();
        controller->myBall = ball;
        controller->singlePlayerGraph = graph;
        // The index is the order in which lives are lost: the first stop dims image 0, the third
        // dims image 2.
        for (int i = 0; i < 3; ++i)
            controller->ballImages.push_back(
                &eng::ui::CreateImage(canvas, "Life" + std::to_string(i), eng::ui::Placement::At({0, 0}, {10, 10})));
        controller->holeOnePanel = &eng::ui::CreateElement(canvas, "HoleOne");
        controller->threeStarPanel = &eng::ui::CreateElement(canvas, "ThreeStar");
        auto text = [&](const char* name) {
            return &eng::ui::CreateText(canvas, name, eng::ui::Placement::At({0, 0}, {100, 20}), "");
        };
        // Index 0 is the counter of the play view and index 1 that of the finish view. Tests loop
        // over both to see that they agree.
        controller->coinsText = {text("Cash"), text("FinishCash")};
        controller->xText = {text("Xp"), text("FinishXp")};
        // Both panels start hidden, so one that is active after Make was shown by the controller.
        controller->holeOnePanel->SetActive(false);
        controller->threeStarPanel->SetActive(false);
        t.world.EndBuild();
        t.Frames(1);
        controller->SetPar(par);
        return *controller;
    }
    // Raises the shot event without touching the ball. The controller's own listener does the
    // counting, so Make must have run first.
    void Strokes(int n) {
        for (int i = 0; i < n; ++i) golf::BallBehaviour::OnBallShot.Raise();
    }
    int Stars(const std::string& key = "Level.007.StarsCount") { return eng::PlayerPrefs::GetInt(key); }
    // Compares against the exact half-transparent black of a lost life. The indices come out in
    // ascending order whatever order the images were dimmed in, so the order of loss shows only by
    // calling this after each stop.
    std::vector<int> DimmedLives() const {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i)
            if (controller->ballImages[size_t(i)]->color == eng::Vector4(0, 0, 0, 0.5f)) out.push_back(i);
        return out;
    }

    // Owns the world that the pointers below refer to. They are null until Make fills them.
    golf::test::PlayTestWorld t;
    eng::ui::NavigationGraph* graph = nullptr;
    golf::BallBehaviour* ball = nullptr;
    GameController* controller = nullptr;
};

struct ResultRow {
    int strokes;
    std::string result;
    int stars;
    std::string node;
};

class Par4Test : public GameControllerTest, public ::testing::WithParamInterface<ResultRow> {};

// Traces one hole from strokes to payout. With 3 strokes at par 4 the result is ThreeStar, cash
// goes from 150 to 153, experience from 0/10 to 1/10, and the graph moves to FinishNode.
TEST_P(Par4Test, TheCupDecidesStarsAndPaysCashXpAndRecordsTheStars) {
    const ResultRow& row = GetParam();
    // Set ahead of Make because the "0/10" text is checked before any stroke is made.
    GolfInfo::SetMaxPoint(10);
    GameController& c = Make(4);
    ASSERT_EQ(c.xText[1]->text, "0/10");
    Strokes(row.strokes);
    c.GameOver();
    EXPECT_EQ(c.starAmount, row.result);
    EXPECT_EQ(graph->currentNode(), row.node);
    // Cash grows by one per star, but a passed hole gives one experience point however many stars
    // it earned. A failed hole gives neither.
    EXPECT_EQ(GolfInfo::Cash(), 150 + row.stars);
    EXPECT_EQ(GolfInfo::XPoint(), row.stars > 0 ? 1 : 0);
    EXPECT_EQ(Stars(), row.stars);
    // The finish view's counters show what the hole just paid.
    for (const eng::ui::Text* cash : c.coinsText) EXPECT_EQ(cash->text, std::to_string(150 + row.stars));
    for (const eng::ui::Text* xp : c.xText) EXPECT_EQ(xp->text, row.stars > 0 ? "1/10" : "0/10");
}

// The rows cover each step around par: one under gives three stars, par two, one over one star,
// and two over fails the hole.
INSTANTIATE_TEST_SUITE_P(Rows, Par4Test,
                         ::testing::Values(ResultRow{3, "ThreeStar", 3, "FinishNode"},
                                           ResultRow{4, "TwoStar", 2, "FinishNode"},
                                           ResultRow{5, "OneStar", 1, "FinishNode"},
                                           ResultRow{6, "NoStar", 0, "FailNode"}));

// Two strokes at par 4 pay three stars once, 150 + 3 = 153. If the second call also paid, cash
// would be 156 and experience 2.
TEST_F(GameControllerTest, TheCupReachedTwiceEndsTheLevelOnce) {
    GameController& c = Make(4);
    Strokes(2);
    c.GameOver();
    c.GameOver();
    EXPECT_EQ(GolfInfo::Cash(), 153);
    EXPECT_EQ(GolfInfo::XPoint(), 1);
}

// A balance that cannot be read is never replaced by the reward alone, by the cup or by a video pass.
TEST_F(GameControllerTest, AnUnreadableCashBalanceIsLeftAsItIs) {
    eng::Log::SetEcho(false);
    // The text begins with digits on purpose: code that accepted the leading 12 would write back
    // 15 instead of leaving the string alone.
    GolfInfo::SetCoinOfString("12 coins");
    GameController& c = Make(4);
    Strokes(3);
    c.GameOver();
    EXPECT_EQ(GolfInfo::CoinOfString(), "12 coins");
    // This is the second way to a payout, so it must respect the unreadable balance too.
    c.ShowFinishView();
    EXPECT_EQ(GolfInfo::CoinOfString(), "12 coins");
    EXPECT_EQ(Stars(), 3) << "the result still counts";
    // One point came from the cup and one from ShowFinishView, so experience is still paid when
    // the cash cannot be.
    EXPECT_EQ(GolfInfo::XPoint(), 2);
}

// One stroke, one penalty and one more stroke make 3, which is par here and so gives two stars.
// The mulligan then lowers the count to 2.
TEST_F(GameControllerTest, AFallOutOfBoundsCostsAStrokeAndAMulliganGivesOneBack) {
    GameController& c = Make(3);
    Strokes(1);
    c.OutOfBounds();
    Strokes(1);
    EXPECT_EQ(c.numberOfHit, 3);
    c.GameOver();
    EXPECT_EQ(c.starAmount, "TwoStar");
    c.Mulligan();
    EXPECT_EQ(c.numberOfHit, 2);
}

// Par 2 starts a hole with three lives, and each time the ball stops short of the cup one is lost.
// The third loss ends the hole with NoStar and no payout, without GameOver being called by the
// test.
TEST_F(GameControllerTest, HoleInOneLivesDimInOrderAndTheThirdStopFails) {
    GameController& c = Make(2);
    EXPECT_TRUE(c.holeOnePanel->activeSelf());
    EXPECT_FALSE(c.threeStarPanel->activeSelf());
    std::vector<std::vector<int>> dimmed;
    for (int stop = 0; stop < 3; ++stop) {
        Strokes(1);
        golf::BallBehaviour::OnBallStopped.Raise();
        dimmed.push_back(DimmedLives());
        // The node is compared after the first two stops alone, since the third one moves the
        // graph to FailNode.
        if (stop < 2) {
            EXPECT_EQ(graph->currentNode(), "PlayNode") << stop;
        }
    }
    EXPECT_EQ(dimmed, (std::vector<std::vector<int>>{{0}, {0, 1}, {0, 1, 2}}));
    EXPECT_EQ(c.ballLives, 0);
    EXPECT_EQ(c.starAmount, "NoStar");
    EXPECT_EQ(graph->currentNode(), "FailNode");
    // Three lives were lost but two sounds were played.
    EXPECT_EQ(eng::audio::SoundPlayer::Played().size(), 2u);
    EXPECT_EQ(GolfInfo::Cash(), 150);
}

// The first stop costs a life, and the second stroke reaches the cup with no stop raised after it.
TEST_F(GameControllerTest, AHoleInOneOnTheSecondAttemptGivesTwoStars) {
    GameController& c = Make(2);
    Strokes(1);
    golf::BallBehaviour::OnBallStopped.Raise();
    Strokes(1);
    c.GameOver();
    EXPECT_EQ(c.starAmount, "TwoStar");
    EXPECT_EQ(graph->currentNode(), "FinishNode");
}

TEST_F(GameControllerTest, ParOneShowsTheHoleInOneBannerButHasNoLives) {
    GameController& c = Make(1);
    EXPECT_TRUE(c.holeOnePanel->activeSelf());
    EXPECT_FALSE(c.threeStarPanel->activeSelf());
    // Four stops are one more than would use up three lives, so a life taken by mistake at par 1
    // would show here.
    for (int i = 0; i < 4; ++i) golf::BallBehaviour::OnBallStopped.Raise();
    EXPECT_EQ(c.ballLives, 3);
    EXPECT_TRUE(DimmedLives().empty());
    EXPECT_EQ(graph->currentNode(), "PlayNode");
}

// Five strokes at par 4 earn one star against a stored best of 3. The user data is sent the kept
// best, "3", while the currency and the leaders get 1.
TEST_F(GameControllerTest, AReplayWithFewerStarsKeepsTheBestLocallyAndInTheUserData) {
    RecordingBackend backend;
    BackendManager::instance = &backend;
    eng::PlayerPrefs::SetInt("Level.007.StarsCount", 3);
    GameController& c = Make(4);
    Strokes(5);
    c.GameOver();
    EXPECT_EQ(Stars(), 3);
    ASSERT_EQ(backend.userData.size(), 1u);
    EXPECT_EQ(backend.userData[0], (std::pair<std::string, std::string>{"Level.007.StarsCount", "3"}));
    EXPECT_EQ(backend.currency, (std::vector<std::pair<std::string, long long>>{{"ST", 1}}));
    EXPECT_EQ(backend.leaders, std::vector<long long>{1});
    EXPECT_TRUE(eng::Log::Contains("Successfully updated user data"));
}

struct KeyRow {
    int level;
    std::string key;
};

class UserDataKeyTest : public GameControllerTest, public ::testing::WithParamInterface<KeyRow> {};

// No strokes are raised, and a count of 0 at par 4 still scores three stars, so a star count is
// written under the key being tested.
TEST_P(UserDataKeyTest, TheLevelNumberIsWrittenWithThreeDigits) {
    RecordingBackend backend;
    BackendManager::instance = &backend;
    golf::MatchInfo::LevelIntLoad = GetParam().level;
    Make(4).GameOver();
    ASSERT_EQ(backend.userData.size(), 1u);
    EXPECT_EQ(backend.userData[0].first, GetParam().key);
    EXPECT_EQ(Stars(GetParam().key), 3);
}

// Numbers are padded with zeros to three digits: 7 becomes 007, 12 becomes 012, and 123 stays as
// it is.
INSTANTIATE_TEST_SUITE_P(Rows, UserDataKeyTest,
                         ::testing::Values(KeyRow{7, "Level.007.StarsCount"}, KeyRow{12, "Level.012.StarsCount"},
                                           KeyRow{123, "Level.123.StarsCount"}));

// The three stars reach PlayerPrefs without a signed-in backend, and the success message of an
// upload does not appear.
TEST_F(GameControllerTest, OfflineTheStarsAreStoredAndNothingIsSent) {
    BackendManager offline;
    BackendManager::instance = &offline;
    Make(4).GameOver();
    EXPECT_EQ(Stars(), 3);
    EXPECT_FALSE(eng::Log::Contains("Successfully updated user data"));
}

// ---- the interstitial counter and the buttons behind it

TEST_F(GameControllerTest, TheAdCounterRisesUntilAnInterstitialIsDue) {
    // Starting from 4, the first enable raises the counter to 5 and nothing is due yet. The next
    // enable finds 5, sets shouldShow and leaves the counter there.
    GolfInfo::SetAdNumber(4);
    EXPECT_FALSE(Make(4).shouldShow);
    EXPECT_EQ(GolfInfo::AdNumber(), 5);
    // Switching the component off and on repeats its enable step without building a second world.
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    EXPECT_TRUE(controller->shouldShow);
    EXPECT_EQ(GolfInfo::AdNumber(), 5);
}

struct AdRow {
    bool next;  // the next-level button, else retry
    bool noAds;
    bool due;
    bool ready;
    bool interstitialShown;
};

class LeaveAdTest : public GameControllerTest, public ::testing::WithParamInterface<AdRow> {};

// With an advert shown, the hook merely counts and nothing reports it closed, so no scene loads
// and the counter is back at 0. Otherwise the button's own scene loads: MapScene for next,
// SingleMatchMode for retry.
TEST_P(LeaveAdTest, ADueReadyInterstitialComesFirstElseTheSceneLoadsAtOnce) {
    const AdRow& row = GetParam();
    if (row.noAds) eng::PlayerPrefs::SetInt("noAds", 1);
    // A stored 5 makes the advert due as soon as Make enables the controller, while 0 does not.
    GolfInfo::SetAdNumber(row.due ? 5 : 0);
    int shown = 0;
    golf::LevelAds::Of(t.world).interstitialReady = [&] { return row.ready; };
    golf::LevelAds::Of(t.world).showInterstitial = [&] { ++shown; };
    static std::string loaded;  // outlives the test: the scene registry keeps the builders
    // The string is static, so it would still hold the scene loaded by the previous row.
    loaded.clear();
    for (const char* scene : {"SingleMatchMode", "MapScene"})
        eng::World::RegisterScene(scene, [scene](eng::World&) { loaded = scene; });
    GameController& c = Make(4);
    row.next ? c.NextLevelButton() : c.RetryButton();
    t.Frames(3);
    EXPECT_EQ(shown, row.interstitialShown ? 1 : 0);
    EXPECT_EQ(loaded, row.interstitialShown ? "" : (row.next ? "MapScene" : "SingleMatchMode"));
    if (row.interstitialShown) {
        EXPECT_EQ(golf::LevelAds::Of(t.world).adZone, row.next ? "LevelComplete" : "LevelRetry");
        EXPECT_EQ(GolfInfo::AdNumber(), 0);
    }
}

// Retry is tried with an advert due and ready, not ready, not due, and with adverts off. The
// next-level button repeats these except for the not-due case.
INSTANTIATE_TEST_SUITE_P(Rows, LeaveAdTest,
                         ::testing::Values(AdRow{false, false, true, true, true},
                                           AdRow{false, false, true, false, false},
                                           AdRow{false, false, false, true, false},
                                           AdRow{false, true, true, true, false}, AdRow{true, false, true, true, true},
                                           AdRow{true, false, true, false, false},
                                           AdRow{true, true, true, true, false}));

struct PassRow {
    bool rewardedReady;
    bool interstitialReady;
    int rewardedShown;
    int interstitialShown;
    bool passedAtOnce;
};

class VideoPassTest : public GameControllerTest, public ::testing::WithParamInterface<PassRow> {};

// Nine strokes at par 4 fail the hole first. A video that is shown leaves the graph on FailNode,
// because the counting hooks never report that it was watched.
TEST_P(VideoPassTest, TheRewardedVideoThenTheInterstitialElseThePassAtOnce) {
    const PassRow& row = GetParam();
    int rewarded = 0, interstitial = 0;
    golf::LevelAds::Of(t.world).rewardedReady = [&] { return row.rewardedReady; };
    golf::LevelAds::Of(t.world).showRewarded = [&] { ++rewarded; };
    golf::LevelAds::Of(t.world).interstitialReady = [&] { return row.interstitialReady; };
    golf::LevelAds::Of(t.world).showInterstitial = [&] { ++interstitial; };
    GameController& c = Make(4);
    Strokes(9);
    c.GameOver();
    c.VideoPassButton();
    EXPECT_EQ(golf::LevelAds::Of(t.world).adZone, "Skip");
    EXPECT_EQ(rewarded, row.rewardedShown);
    EXPECT_EQ(interstitial, row.interstitialShown);
    EXPECT_EQ(graph->currentNode(), row.passedAtOnce ? "FinishNode" : "FailNode");
}

// When both kinds are ready the rewarded video wins and the interstitial stays unused.
INSTANTIATE_TEST_SUITE_P(Rows, VideoPassTest,
                         ::testing::Values(PassRow{true, true, 1, 0, false}, PassRow{false, true, 0, 1, false},
                                           PassRow{false, false, 0, 0, true}));

// The rewarded video is ready, yet the noAds setting skips it. The failed hole paid nothing, so
// the pass's single star brings cash from 150 to 151.
TEST_F(GameControllerTest, WithAdsOffTheVideoPassGivesOneStarWithoutAVideo) {
    eng::PlayerPrefs::SetInt("noAds", 1);
    int videos = 0;
    golf::LevelAds::Of(t.world).rewardedReady = [] { return true; };
    golf::LevelAds::Of(t.world).showRewarded = [&] { ++videos; };
    GameController& c = Make(4);
    Strokes(9);
    c.GameOver();
    ASSERT_EQ(graph->currentNode(), "FailNode");
    c.VideoPassButton();
    EXPECT_EQ(videos, 0);
    EXPECT_EQ(graph->currentNode(), "FinishNode");
    EXPECT_EQ(c.starAmount, "OneStar");
    EXPECT_EQ(GolfInfo::Cash(), 151);
    EXPECT_EQ(Stars(), 1);
}

}  // namespace
