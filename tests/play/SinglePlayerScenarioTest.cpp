#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "SinglePlayerDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GolfInfo.h"

using golf::GolfInfo;

namespace {

// A player's feel for the fixture green: how far a straight pull of so many pixels rolls the ball. Like a player,
// the scenario corrects its feel by how far each shot really went, so a retuned green still gets played.
constexpr std::array<std::pair<float, float>, 5> kRollByPull{
    {{100, 0.5f}, {125, 1.5f}, {150, 2.9f}, {175, 4.8f}, {190, 6}}};

float Roll(float pull) {
    if (pull <= kRollByPull.front().first) return kRollByPull.front().second;
    for (size_t i = 1; i < kRollByPull.size(); ++i) {
        const auto [p0, r0] = kRollByPull[i - 1];
        const auto [p1, r1] = kRollByPull[i];
        if (pull <= p1) return r0 + (r1 - r0) * (pull - p0) / (p1 - p0);
    }
    return kRollByPull.back().second;
}

float PullFor(float roll) {
    if (roll <= kRollByPull.front().second) return kRollByPull.front().first;
    for (size_t i = 1; i < kRollByPull.size(); ++i) {
        const auto [p0, r0] = kRollByPull[i - 1];
        const auto [p1, r1] = kRollByPull[i];
        if (roll <= r1) return p0 + (p1 - p0) * (roll - r0) / (r1 - r0);
    }
    return kRollByPull.back().first;
}

// What a finished hole paid, by strokes on the par-3 fixture.
struct Payout {
    int strokes;
    std::string result;
    int stars;
};
constexpr int kPar = 3;
const Payout kPar3[] = {{1, "ThreeStar", 3}, {2, "ThreeStar", 3}, {3, "TwoStar", 2}, {4, "OneStar", 1}};

const Payout& PayoutFor(int strokes) {
    for (const Payout& p : kPar3)
        if (p.strokes == strokes) return p;
    ADD_FAILURE() << strokes << " strokes do not finish par " << kPar;
    return kPar3[0];
}

class SinglePlayerScenarioTest : public ::testing::Test {
protected:
    // Shoots towards the cup until the level is decided; answers the strokes the controller counted.
    int PlayOut(int maxShots = 8) {
        for (int shot = 0; shot < maxShots && !d.Decided(); ++shot) {
            EXPECT_TRUE(d.WaitReady());
            if (d.Decided()) break;
            const float before = d.DistanceToCup();
            const float pull = PullFor((before + 0.3f) / feel);
            d.PullTowardsCup(pull);
            EXPECT_TRUE(d.WaitReady());
            if (!d.Decided()) feel *= (before - d.DistanceToCup()) / Roll(pull);
        }
        return d.controller().numberOfHit;
    }
    void Weak(int shots) {
        for (int i = 0; i < shots; ++i) {
            ASSERT_TRUE(d.WaitReady());
            d.PullTowardsCup(100);
        }
    }

    golf::test::PlayTestWorld t{true};
    golf::test::SinglePlayerDriver d{t};
    float feel = 1;  // observed roll over expected roll
};

TEST_F(SinglePlayerScenarioTest, PlaysTheFixtureHoleByDragsAndAWorseReplayKeepsTheBetterStars) {
    d.Load("Test_Flat", 3);
    ASSERT_EQ(GolfInfo::Cash(), 150);

    // The first single-player start shows the first-hole tutorial; its button closes it.
    eng::ui::Popup* tutorial = eng::ui::Popups::Get("BeginningTut");
    ASSERT_TRUE(tutorial && tutorial->isVisible());
    d.Click(tutorial->buttons.at(0)->gameObject());
    EXPECT_FALSE(tutorial->isVisible());
    EXPECT_EQ(d.controller().levelNumberText.at(0)->text, "Level 3");
    EXPECT_EQ(d.controller().parTextMesh->text, "3");

    t.Frames(30);
    const int strokes = PlayOut();
    ASSERT_EQ(d.node(), "FinishNode");
    ASSERT_LT(strokes, kPar);  // a fair player beats par on an open green
    EXPECT_EQ(d.controller().shotTextMesh->text, std::to_string(strokes));
    EXPECT_EQ(d.controller().starAmount, "ThreeStar");
    EXPECT_EQ(GolfInfo::Cash(), 153);
    EXPECT_EQ(d.controller().coinsWonText->text, "+3");
    EXPECT_EQ(GolfInfo::XPoint(), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Level.003.StarsCount"), 3);
    EXPECT_TRUE(d.controller().threeStarBonus->activeSelf());

    // Retry from the finish view reloads the scene; two weak shots first make the replay worse.
    d.Click(d.controller().singlePlayerGraph->Node("FinishNode")->transform().Find("RetryButton")->gameObject());
    t.Frames(3);
    ASSERT_EQ(d.node(), "PlayNode");
    EXPECT_EQ(d.controller().numberOfHit, 0);
    EXPECT_FALSE(eng::ui::Popups::Get("BeginningTut")->isVisible());

    t.Frames(30);
    Weak(2);
    const int replayStrokes = PlayOut();
    ASSERT_EQ(d.node(), "FinishNode");
    ASSERT_GE(replayStrokes, kPar);
    const Payout& replay = PayoutFor(replayStrokes);
    EXPECT_EQ(d.controller().starAmount, replay.result);
    EXPECT_EQ(GolfInfo::Cash(), 153 + replay.stars);
    EXPECT_EQ(GolfInfo::XPoint(), 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Level.003.StarsCount"), 3);
}

}  // namespace
