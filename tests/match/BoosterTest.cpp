// The booster buttons and their allowance, on the match screen and on a single-player level: phase-dependent
// availability, two boosters per play scene shared by the holes of a match, the popup once they are spent, the
// chip armed once however often it is pressed, and the restart once per shot.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/Popup.h"
#include "game/match/boosters/BoosterHintsPanel.h"
#include "game/match/boosters/BoosterPanelBuilder.h"
#include "game/match/boosters/InGameBoosterButton.h"
#include "game/match/controllers/RaceGameController.h"
#include "game/play/level/GameController.h"

namespace {

using golf::BallBehaviour;
using golf::InGameBoosterButton;
using golf::InGameBoostersPanel;
using golf::MatchInfo;
using golf::test::MatchFixture;
using Type = golf::BoostersInfo::BoosterType;

// Searches the current panel and throws when it has no button of that type, which the match test
// relies on to show that restart is absent.
InGameBoosterButton& ButtonOf(Type type) {
    for (InGameBoosterButton* button : InGameBoostersPanel::Instance->buttons)
        if (button->boosterType == type) return *button;
    throw std::runtime_error("no such booster button");
}
// Also checks that the look agrees with the state: full opacity when the button can be pressed,
// kUnusableAlpha when it cannot.
bool Usable(Type type) {
    const eng::ui::CanvasGroup& group = *ButtonOf(type).canvasGroup;
    EXPECT_EQ(group.alpha, group.interactable ? 1.0f : InGameBoosterButton::kUnusableAlpha);
    return group.interactable;
}
// Counts popups by name and exact label list, so the match and level wordings are told apart.
int TournamentPopUps(const std::vector<std::string>& labels) {
    int count = 0;
    for (const eng::ui::ShownPopup& p : eng::ui::Popups::Shown())
        count += p.name == "TournamentPopUp" && p.labels == labels;
    return count;
}

class MatchBoosters : public ::testing::Test {
protected:
    // The fixture must be declared before race, whose initializer calls f.Start.
    MatchFixture f{MatchInfo::ModeType::Race};
    golf::RaceGameController& race = f.Start<golf::RaceGameController>();
};

TEST_F(MatchBoosters, OnlyTheChipIsUsableAtTheStartAndThePhasesSwitchWithShotAndStop) {
    EXPECT_TRUE(Usable(Type::chipBall));
    EXPECT_FALSE(Usable(Type::speedBoost));
    EXPECT_FALSE(Usable(Type::stopBall));
    EXPECT_THROW(ButtonOf(Type::restart), std::runtime_error) << "a match screen carries no restart";
    // The events are raised by hand, so the buttons change phase without a real shot having to
    // roll and stop.
    BallBehaviour::OnBallShot.Raise();
    EXPECT_FALSE(Usable(Type::chipBall));
    EXPECT_TRUE(Usable(Type::speedBoost));
    EXPECT_TRUE(Usable(Type::stopBall));
    BallBehaviour::OnBallStopped.Raise();
    EXPECT_TRUE(Usable(Type::chipBall));
    EXPECT_FALSE(Usable(Type::speedBoost));
    EXPECT_FALSE(Usable(Type::stopBall));
}

TEST_F(MatchBoosters, TwoBoostersServeTheWholeMatchAndAThirdPressShowsThePopupWithItsOwnText) {
    // TriggerBooster is called on the component itself, so the press counts although these two
    // buttons are greyed out before a shot. Each one takes one from the allowance of two.
    ButtonOf(Type::speedBoost).TriggerBooster();
    ButtonOf(Type::stopBall).TriggerBooster();
    EXPECT_EQ(InGameBoostersPanel::Instance->tournamentBoosters, 0);
    // The next hole keeps the panel and its allowance.
    f.ball->BallInHole();
    for (int seat = 1; seat <= 4; ++seat) f.Bot(seat).Report(0, true);
    f.UntilNextHoleOrEnd();
    ASSERT_EQ(race.holesPlayed, 1);
    ASSERT_TRUE(race.gameEnabled);
    // The press on the first hole may have left this flag set. Clearing it means that a true value
    // afterwards could come only from the press that must be refused.
    f.ball->stopBallBoosterIsActive = false;
    ButtonOf(Type::stopBall).TriggerBooster();
    EXPECT_FALSE(f.ball->stopBallBoosterIsActive);
    EXPECT_EQ(TournamentPopUps({"2 Boosters Per Match"}), 1);
    // The refused press must leave the allowance at 0 and not take it to -1.
    EXPECT_EQ(InGameBoostersPanel::Instance->tournamentBoosters, 0);
}

TEST_F(MatchBoosters, TheChipPressedTwiceIsArmedOnceAndSpentAtTheShot) {
    InGameBoosterButton& chip = ButtonOf(Type::chipBall);
    chip.TriggerBooster();
    chip.TriggerBooster();
    EXPECT_TRUE(f.ball->isChip);
    EXPECT_TRUE(chip.animator->enabled());
    // Arming the chip costs nothing yet: both boosters remain until the shot, which takes one
    // however many presses came before.
    EXPECT_EQ(InGameBoostersPanel::Instance->tournamentBoosters, 2);
    // Tilts the button as its animation might, to show that the shot both stops the animator and
    // turns the button upright again.
    chip.transform().SetLocalEulerAngles({0, 0, 12});
    f.ball->MakeShot(golf::Shot::Toward({0, 0, 1}, 0.5f));
    EXPECT_EQ(InGameBoostersPanel::Instance->tournamentBoosters, 1);
    EXPECT_FALSE(chip.animator->enabled());
    EXPECT_NEAR(chip.transform().localEulerAngles().z, 0, 1e-4);
}

TEST_F(MatchBoosters, TheHintBannerNamesTheOpponentsBooster) {
    golf::BoosterHintsPanel& hints = *golf::BoosterHintsPanel::Instance;
    for (auto [type, text] : {std::pair{Type::stopBall, "Opponent Used a Stop Booster!"},
                              std::pair{Type::speedBoost, "Opponent Used a Speed Booster!"},
                              std::pair{Type::chipBall, "Opponent Used a Chip Ball!"},
                              std::pair{Type::restart, "Opponent Used a Chip Ball!"}}) {
        // Cleared on each pass, so that a trigger found set afterwards belongs to this call and
        // not to the previous booster.
        hints.myAnimator->ResetTrigger("showHint");
        hints.ShowBoosterUsageHint(type);
        EXPECT_EQ(hints.hintText->text, text);
        EXPECT_TRUE(hints.myAnimator->IsTriggerSet("showHint"));
    }
}

// A single-player level's screen: the level controller, the ball and the panel with its restart button.
class LevelBoosters : public ::testing::Test {
protected:
    void SetUp() override {
        golf::test::ResetStatics(7);
        world.MakeCurrent();
        // This world has no ground under the ball, so gravity would pull it down from its place
        // while frames are stepped.
        eng::PhysicsWorld::Get(world).SetGravity({0, 0, 0});
        world.BeginBuild();
        ball = &golf::BallFactory::Create(world, {0, 1, 0});
        level = &world.CreateObject("GameController").AddComponent<golf::GameController>();
        level->myBall = ball;
        eng::GameObject& canvas = eng::ui::CreateCanvas(world, "Canvas");
        golf::BoosterPanelBuilder::Build(canvas, canvas, *ball, true);
        world.EndBuild();
        world.Step(golf::test::kFrame);
    }
    // The shot and stop events and the panel instance are static, so what this test leaves in them
    // would reach the next one.
    void TearDown() override { testing_support::ResetGameStatics(); }
    eng::World world;
    BallBehaviour* ball = nullptr;
    golf::GameController* level = nullptr;
};

TEST_F(LevelBoosters, TheRestartWorksOncePerShotAndTakesTheStrokeBack) {
    // The level controller listens to this event and counts the stroke, which gives the restart
    // something to take back.
    BallBehaviour::OnBallShot.Raise();
    EXPECT_EQ(level->numberOfHit, 1);
    ASSERT_TRUE(Usable(Type::restart));
    InGameBoosterButton& restart = ButtonOf(Type::restart);
    restart.TriggerBooster();
    // The second press must do nothing. If it counted, the strokes would fall to -1 and the
    // allowance to 0.
    restart.TriggerBooster();
    EXPECT_EQ(level->numberOfHit, 0);
    EXPECT_EQ(InGameBoostersPanel::Instance->tournamentBoosters, 1);
    // _hasRetry blocks further restarts after the first, and the next shot must clear it.
    BallBehaviour::OnBallShot.Raise();
    EXPECT_FALSE(restart._hasRetry) << "a new shot allows the restart again";
}

TEST_F(LevelBoosters, TheThirdPressOfALevelSaysTwoBoostersPerLevel) {
    BallBehaviour::OnBallShot.Raise();
    ButtonOf(Type::speedBoost).TriggerBooster();
    ButtonOf(Type::stopBall).TriggerBooster();
    // Spending the last booster is not enough to show the popup; only a press with nothing left
    // does, as the third one below.
    EXPECT_EQ(TournamentPopUps({"2 Boosters Per Level"}), 0);
    ButtonOf(Type::speedBoost).TriggerBooster();
    EXPECT_EQ(TournamentPopUps({"2 Boosters Per Level"}), 1);
    EXPECT_EQ(InGameBoostersPanel::Instance->tournamentBoosters, 0);
}

}  // namespace
