/*
 * Plays the single-player scene through SinglePlayerDriver, clicking its real buttons and shooting
 * its ball under gravity. Each test starts on the Test_Flat course as level 5, and most jump to an
 * end view by setting the stroke count instead of playing the hole. The checks then read the
 * current node, the stored results or the name of the scene that was loaded. Frames are stepped
 * after an action wherever its effect needs time to arrive.
 */
#include <gtest/gtest.h>

#include <string>

#include "SinglePlayerDriver.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/View.h"
#include "game/play/level/LevelAds.h"
#include "game/play/shot/ShotSelector.h"
#include "game/profile/GolfInfo.h"

using golf::GolfInfo;

namespace {

class SingleMatchModeSceneTest : public ::testing::Test {
protected:
    // The map and main menu are replaced by builders that just note their name, so leaving the
    // hole can be checked without building those scenes.
    void SetUp() override {
        loaded.clear();
        for (const char* scene : {"MapScene", "MainMenu"})
            eng::World::RegisterScene(scene, [scene](eng::World&) { loaded = scene; });
        d.LoadReady("Test_Flat", 5);
    }
    // The node and its child must both exist, since the results are dereferenced without a check.
    eng::GameObject& Button(const char* node, const char* name) {
        return d.controller().singlePlayerGraph->Node(node)->transform().Find(name)->gameObject();
    }
    // Writes the stroke count directly and then reports the cup, so the ball does not move. On
    // this course 1 stroke gives three stars, 3 give two, and 9 fail the hole.
    void Finish(int strokes) {
        d.controller().numberOfHit = strokes;
        d.controller().GameOver();
        t.Frames(2);
    }

    // Must stay above d, which is constructed from it. Gravity is switched on because these tests
    // roll the ball and let it fall.
    golf::test::PlayTestWorld t{true};
    golf::test::SinglePlayerDriver d{t};
    static inline std::string loaded;  // outlives the test: the scene registry keeps the builders
};

struct LeaveRow {
    const char* node;
    const char* button;
    std::string scene;
};

class LeaveButtonTest : public SingleMatchModeSceneTest, public ::testing::WithParamInterface<LeaveRow> {};

TEST_P(LeaveButtonTest, ShowsTheLoadingViewAndLoadsTheScene) {
    // Picks a count that leads to the row's view, 2 for finish and 9 for fail. The std::string
    // makes this compare text, where two char pointers would compare addresses.
    Finish(GetParam().node == std::string("FinishNode") ? 2 : 9);
    ASSERT_EQ(d.node(), GetParam().node);
    bool loadingShown = false;
    // Records the moment the loading view is shown, so the check does not depend on that view
    // still being there after the scene has loaded.
    d.controller().progressView->onShown.AddListener([&] { loadingShown = true; });
    d.Click(Button(GetParam().node, GetParam().button));
    t.Frames(2);
    EXPECT_TRUE(loadingShown);
    EXPECT_EQ(loaded, GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveButtonTest,
                         ::testing::Values(LeaveRow{"FinishNode", "NextLevelButton", "MapScene"},
                                           LeaveRow{"FinishNode", "MainMenuButton", "MainMenu"},
                                           LeaveRow{"FailNode", "MainMenuButton", "MainMenu"}));

// The back key leaves the hole for the map from play and from both end views; it never shows the play screen of
// a hole that is over.
class EscapeTest : public SingleMatchModeSceneTest, public ::testing::WithParamInterface<int> {};

// A parameter of 0 skips Finish and leaves the hole in play.
TEST_P(EscapeTest, LeavesForTheMap) {
    const int strokes = GetParam();
    if (strokes > 0) Finish(strokes);
    // Taken before the key press, because the failure message should name the view the player
    // left.
    const std::string shown = d.node();
    bool loadingShown = false;
    d.controller().progressView->onShown.AddListener([&] { loadingShown = true; });
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    t.Frames(2);
    EXPECT_EQ(loaded, "MapScene") << "from " << shown;
    EXPECT_TRUE(loadingShown);
}

// No stroke yet (play), two (finish), nine (fail).
INSTANTIATE_TEST_SUITE_P(Nodes, EscapeTest, ::testing::Values(0, 2, 9));

TEST_F(SingleMatchModeSceneTest, RetryFromTheFailViewStartsTheHoleAgain) {
    Finish(9);
    ASSERT_EQ(d.node(), "FailNode");
    d.Click(Button("FailNode", "RetryButton"));
    t.Frames(2);
    // The node and controller are asked for again through the driver, as a reference taken before
    // the retry could belong to the scene that was left.
    EXPECT_EQ(d.node(), "PlayNode");
    EXPECT_EQ(d.controller().numberOfHit, 0);
}

// No video hooks are set here, so the pass is given directly. Its one star is stored under level 5
// and raises cash from 150 to 151.
TEST_F(SingleMatchModeSceneTest, SkipOnTheFailViewPassesWithOneStarWhenNoVideoIsReady) {
    Finish(9);
    d.Click(Button("FailNode", "VideoPassButton"));
    EXPECT_EQ(d.node(), "FinishNode");
    EXPECT_EQ(d.controller().starAmount, "OneStar");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Level.005.StarsCount"), 1);
    EXPECT_EQ(GolfInfo::Cash(), 151);
}

TEST_F(SingleMatchModeSceneTest, TheGoldBonusAfterThreeStarsAsksForTheRewardedVideo) {
    int videos = 0;
    golf::LevelAds::Of(t.world).rewardedReady = [] { return true; };
    golf::LevelAds::Of(t.world).showRewarded = [&] { ++videos; };
    // One stroke earns the three stars that bring up the bonus.
    Finish(1);
    ASSERT_TRUE(d.controller().threeStarBonus->activeSelf());
    d.Click(d.controller().threeStarBonus->transform().Find("GemRewardButton")->gameObject());
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(golf::LevelAds::Of(t.world).adZone, "GemReward");
    EXPECT_FALSE(d.controller().threeStarBonus->activeSelf());
}

// Finish has already run 2 frames, about 0.03 s, when the trigger is found unset. Another 24
// frames at 1/60 s add 0.4 s and carry it past the delay.
TEST_F(SingleMatchModeSceneTest, TheStarAnimationFiresTheResultFourTenthsOfASecondAfterTheView) {
    Finish(3);
    eng::Animator* finish = d.controller().finishAnimator;
    EXPECT_FALSE(finish->IsTriggerSet("TwoStar"));
    t.Frames(24);
    EXPECT_TRUE(finish->IsTriggerSet("TwoStar"));
}

TEST_F(SingleMatchModeSceneTest, TheBirdsEyeButtonTogglesTheViewOnlyWhileTheBallIsStill) {
    eng::GameObject& button = Button("PlayNode", "BirdsEyeButton");
    eng::GameObject* birdsEye = eng::GameObject::FindWithTag("birdsEyeCam");
    ASSERT_TRUE(birdsEye);
    d.Click(button);
    EXPECT_TRUE(d.controller().isBird);
    d.Click(button);
    EXPECT_FALSE(d.controller().isBird);

    // The two clicks above left isBird false, so a click wrongly accepted while the ball is moving
    // would turn it true.
    d.ball().MakeShot({{0, 0, 1}, 0.5f});
    t.Frames(2);
    ASSERT_TRUE(d.ball().IsShot());
    d.Click(button);
    EXPECT_FALSE(d.controller().isBird);
}

// The booster acts during the next frame and clears its own flag, so one activation serves one
// stop. The speed is tested against a small bound, not exact zero.
TEST_F(SingleMatchModeSceneTest, TheStopBoosterHaltsARollingBallOnTheGreen) {
    d.ball().MakeShot({{0, 0, 1}, 1});
    t.Frames(10);
    ASSERT_GT(eng::Magnitude(d.ball().cachedRigidbody->velocity()), 1);
    d.ball().ActivateStopBallBooster();
    t.Frames(1);
    EXPECT_FALSE(d.ball().stopBallBoosterIsActive);
    EXPECT_LT(eng::Magnitude(d.ball().cachedRigidbody->velocity()), 0.2f);
}

// The cup does not stop the ball: it comes to rest there after the hole is decided and asks for the aiming
// widget, which must not come up over the finish or fail view.
TEST_F(SingleMatchModeSceneTest, TheAimingWidgetStaysDownOnceTheHoleIsDecided) {
    // Goes through d on every call, which lets the same lambda serve the hole loaded further down.
    auto restAndLook = [&] {
        d.ball().StopBall();
        t.Frames(30);  // past the widget's delayed show
        return d.selector().widget->activeInHierarchy();
    };
    // Proves that a resting ball does bring up the widget during play; without this the later
    // false results would mean little.
    EXPECT_TRUE(restAndLook()) << "in play";
    Finish(3);
    ASSERT_EQ(d.node(), "FinishNode");
    EXPECT_FALSE(restAndLook()) << "over the finish view";

    d.LoadReady("Test_Flat", 5);
    ASSERT_TRUE(restAndLook()) << "in play again";
    d.controller().numberOfHit = 9;  // over par + 1: the fail view
    d.controller().GameOver();
    t.Frames(2);
    ASSERT_EQ(d.node(), "FailNode");
    EXPECT_FALSE(restAndLook()) << "over the fail view";
}

// The hole-in-one fixture has a gap between tee green and cup green.
TEST_F(SingleMatchModeSceneTest, AFallIntoTheGapCostsAStrokeAndAHoleInOneLife) {
    // Replaces the course loaded by SetUp, and the 30 frames let the new one settle before the
    // shot.
    d.Load("Test_OOB", 6);
    t.Frames(30);
    d.ball().MakeShot({{0, 0, 1}, 1.5f});
    // Waits for a count of 2, the shot plus the penalty, and gives up after 600 frames, or 10
    // seconds.
    for (int i = 0; i < 600 && d.controller().numberOfHit < 2; ++i) t.Frames(1);
    EXPECT_EQ(d.controller().numberOfHit, 2);
    ASSERT_FALSE(eng::ui::Popups::Shown().empty());
    EXPECT_EQ(eng::ui::Popups::Shown().back().labels.at(0), "Penalty: +1 Shot");
    // After the fall the ball is back at its starting position, and one of the three lives is gone
    // with the first image dimmed.
    EXPECT_LT(eng::Distance(d.ball().transform().position(), d.ball().initPosition), 1e-3f);
    EXPECT_EQ(d.controller().ballLives, 2);
    EXPECT_EQ(d.controller().ballImages[0]->color, eng::Vector4(0, 0, 0, 0.5f));
    EXPECT_EQ(d.node(), "PlayNode");
}

}  // namespace
