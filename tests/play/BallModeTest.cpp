/*
 * Plays one ball under a chosen match mode and checks what a fall, the cup, a stop or a time-out
 * does to the ball and to the match score. Start sets the mode, records the score reports in lists
 * and builds the ball, adding a level controller for single player only. Tests then shoot, place a
 * cup at a known offset from where the ball ended up, and trigger the event. Many events are
 * triggered twice, because a score or penalty may count only once per shot.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/ball/PlayReports.h"
#include "game/play/elements/triggerControl.h"
#include "game/play/level/GameController.h"

using golf::BallBehaviour;
using golf::MatchInfo;

namespace {

// Runs the ball under one match mode with the match controllers' reports recorded.
class BallModeTest : public ::testing::Test {
protected:
    void Start(MatchInfo::ModeType mode) {
        // Set before anything is built, so every object created below already starts in this mode.
        MatchInfo::SetModeType = mode;
        golf::PlayReports::Of(t.world).raceUpdateScore = [this](float s) { race.push_back(s); };
        golf::PlayReports::Of(t.world).closestUpdateScore = [this](float s, bool in) { closest.push_back({s, in}); };
        t.world.BeginBuild();
        eng::GameObject& canvas = eng::ui::CreateCanvas(t.world, "Canvas");
        // One label is enough for the penalty text, and PopupTexts reads that first label.
        eng::ui::CreatePopup(canvas, eng::ui::PopupDesc("OutOfBounds").Labels({""}));
        // In the other modes controller stays null, and tests must check it before use.
        if (mode == MatchInfo::ModeType::SinglePlayer)
            controller = &t.world.CreateObject("GameController").AddComponent<golf::GameController>();
        ball = &golf::BallFactory::Create(t.world, kTee);
        t.world.EndBuild();
        BallBehaviour::OnBallStopped.Add(this, [this] { ++stops; });
        t.Frames(1);
    }
    // Shoots, lets the ball travel, and answers where it is.
    eng::Vector3 ShootAndTravel() {
        // Needs the ball at rest, as a shot at a moving ball is ignored.
        ball->MakeShot({{1, 0, 0}, 1});
        t.PhysicsSteps(10);
        return ball->transform().position();
    }
    // The cup is placed after the ball has travelled, so the distance between them is exactly the
    // offset the test picked.
    void PlaceCup(const eng::Vector3& at) {
        eng::GameObject& cup = t.world.CreateObject("Cup");
        cup.transform().SetPosition(at);
        cup.AddComponent<golf::triggerControl>();
    }
    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> out;
        for (const auto& shown : eng::ui::Popups::Shown()) out.push_back(shown.labels.at(0));
        return out;
    }

    static constexpr eng::Vector3 kTee{0, 1, 0};
    golf::test::PlayTestWorld t;
    BallBehaviour* ball = nullptr;
    golf::GameController* controller = nullptr;
    int stops = 0;
    std::vector<float> race;
    // Each entry is the submitted score and whether the ball was in the cup.
    std::vector<std::pair<float, bool>> closest;
};

struct FallRow {
    MatchInfo::ModeType mode;
    bool backToShotPosition;
    int stops;
    std::vector<std::string> popups;
    int strokes;  // single-player strokes after the shot and the fall; -1 without a level controller
    std::optional<float> closestScore;  // twice the 3 units to the cup
};

class OutOfBoundsTest : public BallModeTest, public ::testing::WithParamInterface<FallRow> {};

// Single player and race put the ball back on the tee and raise the stop event. Closest leaves it
// frozen where it fell, raises no stop, and submits double the distance: 2 x 3 = 6.
TEST_P(OutOfBoundsTest, EachModeAppliesItsPenaltyOncePerShot) {
    const FallRow& row = GetParam();
    Start(row.mode);
    const eng::Vector3 fell = ShootAndTravel();
    PlaceCup(fell + eng::Vector3{0, 0, 3});
    ball->OutOfBounds();
    ball->OutOfBounds();  // a second volume before the next shot

    EXPECT_TRUE(ball->cachedRigidbody->isKinematic());
    EXPECT_LT(eng::Distance(ball->transform().position(), row.backToShotPosition ? kTee : fell), 1e-4f);
    EXPECT_EQ(stops, row.stops);
    EXPECT_EQ(PopupTexts(), row.popups);
    if (controller) {
        // One stroke for the shot and one for the penalty make 2; the repeated fall must not make
        // it 3.
        EXPECT_EQ(controller->numberOfHit, row.strokes);
    }
    if (row.closestScore) {
        ASSERT_EQ(closest.size(), 1u);
        EXPECT_NEAR(closest[0].first, *row.closestScore, 1e-4);
        EXPECT_FALSE(closest[0].second);
        ball->StopBall();  // the frozen ball stopping later submits nothing
        EXPECT_EQ(closest.size(), 1u);
    } else {
        EXPECT_TRUE(closest.empty());
    }
    // Holds for race mode too: a fall there costs the way back to the tee, but submits no score.
    EXPECT_TRUE(race.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OutOfBoundsTest,
    ::testing::Values(FallRow{MatchInfo::ModeType::SinglePlayer, true, 1, {"Penalty: +1 Shot"}, 2, std::nullopt},
                      FallRow{MatchInfo::ModeType::Race, true, 1, {}, -1, std::nullopt},
                      FallRow{MatchInfo::ModeType::Closest, false, 0, {"Penalty: 2x Length from Hole"}, -1, 6.0f}));

TEST_F(BallModeTest, TheNextShotAllowsAnotherFall) {
    Start(MatchInfo::ModeType::SinglePlayer);
    ShootAndTravel();
    ball->OutOfBounds();
    // A new shot makes the penalty possible again, so two shots and two falls add up to 4 strokes.
    ShootAndTravel();
    ball->OutOfBounds();
    EXPECT_EQ(controller->numberOfHit, 4);
    EXPECT_EQ(stops, 2);
}

struct CupRow {
    MatchInfo::ModeType mode;
    std::vector<float> race;
    std::vector<std::pair<float, bool>> closest;
};

class BallInHoleTest : public BallModeTest, public ::testing::WithParamInterface<CupRow> {};

TEST_P(BallInHoleTest, TheCupFinishesAMatchBallOnceAndHidesIt) {
    Start(GetParam().mode);
    ShootAndTravel();
    ball->BallInHole();
    ball->BallInHole();
    EXPECT_TRUE(ball->isInHole);
    // The ball is hidden by scaling it to zero; the object itself stays alive and can still be
    // read.
    EXPECT_EQ(ball->transform().localScale(), eng::vec3::zero);
    EXPECT_TRUE(ball->cachedRigidbody->isKinematic());
    EXPECT_EQ(race, GetParam().race);
    EXPECT_EQ(closest, GetParam().closest);
}

// Race reports a remaining distance of 0. Closest sends -1 together with true, so a holed ball is
// told apart from any measured distance.
INSTANTIATE_TEST_SUITE_P(Modes, BallInHoleTest,
                         ::testing::Values(CupRow{MatchInfo::ModeType::Race, {0}, {}},
                                           CupRow{MatchInfo::ModeType::Closest, {}, {{-1, true}}}));

TEST_F(BallModeTest, ClosestStopSubmitsTheDistanceOnceAndKeepsTheBallWhereItIs) {
    Start(MatchInfo::ModeType::Closest);
    const eng::Vector3 at = ShootAndTravel();
    PlaceCup(at + eng::Vector3{4, 0, 0});
    ball->StopBall();
    ball->StopBall();
    ASSERT_EQ(closest.size(), 1u);
    EXPECT_NEAR(closest[0].first, 4, 1e-4);
    // In this mode a stop ends the attempt with a score, and the general stop event is not raised.
    EXPECT_EQ(stops, 0);
}

// A closest-to-the-pin time-out counts the plain distance, as a stop would; the doubled distance is the penalty
// of a fall out of bounds only.
TEST_F(BallModeTest, ClosestTimeOutSubmitsThePlainDistance) {
    Start(MatchInfo::ModeType::Closest);
    const eng::Vector3 at = ShootAndTravel();
    PlaceCup(at + eng::Vector3{0, 0, 2.5f});
    // The cup is 2.5 away and 2.5 is what must arrive; the penalty path would send 5.
    ball->CheckHasFinished();
    ASSERT_EQ(closest.size(), 1u);
    EXPECT_NEAR(closest[0].first, 2.5f, 1e-4);
    EXPECT_TRUE(ball->cachedRigidbody->isKinematic());
}

TEST_F(BallModeTest, RaceTimeOutReportsTheDistanceUnlessTheBallIsInTheCup) {
    Start(MatchInfo::ModeType::Race);
    const eng::Vector3 at = ShootAndTravel();
    PlaceCup(at + eng::Vector3{0, 0, 1.5f});
    ball->CheckHasFinished();
    ASSERT_EQ(race.size(), 1u);
    EXPECT_NEAR(race[0], 1.5f, 1e-4);
    // The cup still reports after a time-out has already sent 1.5, but once the ball is in it a
    // further time-out adds nothing.
    ball->BallInHole();
    ball->CheckHasFinished();
    EXPECT_EQ(race.size(), 2u);  // the cup's 0, and nothing more
}

}  // namespace
