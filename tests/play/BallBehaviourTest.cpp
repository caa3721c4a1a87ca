/*
 * Drives a ball made by BallFactory inside a small play world and checks its stop rule, shot
 * force, skins and boosters. A test calls MakeBall first: it builds the ball, ties the stop, shot
 * and booster reports to counters in the fixture, and runs one frame. The test then calls the ball
 * directly or advances frames or physics steps, and compares the body's state with those counters.
 */
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "PlayTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/ball/PlayReports.h"
#include "game/profile/GolfInfo.h"

using golf::BallBehaviour;
using golf::BallFactory;
using golf::BoostersInfo;

namespace {

class BallTest : public ::testing::Test {
protected:
    BallBehaviour& MakeBall(const std::function<void(BallBehaviour&)>& tune = {}) {
        ball = &BallFactory::Create(t.world, {0, 1, 0}, tune);
        // The counters are attached before the first frame, so an event raised during start-up
        // would be counted too. A test that expects exactly one stop or shot therefore also shows
        // that start-up raises none.
        BallBehaviour::OnBallStopped.Add(this, [this] { ++stops; });
        BallBehaviour::OnBallShot.Add(this, [this] { ++shots; });
        golf::PlayReports::Of(t.world).boosterWasUsed = [this](BoostersInfo::BoosterType b) { boosters.push_back(b); };
        t.Frames(1);  // Start: rule set and skin
        return *ball;
    }
    // Dereferences ball, so it may be used only after MakeBall.
    eng::Rigidbody& body() { return *ball->cachedRigidbody; }
    // Dynamic, drifting slowly enough for the stop rule to count.
    void Drift(const eng::Vector3& velocity) {
        // The ball starts out frozen and a frozen ball gathers no stop time, so it has to be made
        // dynamic before the drift can count.
        body().SetKinematic(false);
        body().SetVelocity(velocity);
    }

    golf::test::PlayTestWorld t;
    BallBehaviour* ball = nullptr;
    int stops = 0;
    int shots = 0;
    // Kept in order of arrival, so comparing the whole list also catches a booster that is
    // reported twice.
    std::vector<BoostersInfo::BoosterType> boosters;
};

// ---- stop rule

struct StopRow {
    int slowFrames;  // frames of 0.25 s below the threshold
    bool stopped;
};

class StopRuleTest : public BallTest, public ::testing::WithParamInterface<StopRow> {};

// The limit is strict: 8 frames give 8 x 0.25 = 2.0 s and the ball still moves, while the ninth
// gives 2.25 s and freezes it.
TEST_P(StopRuleTest, StopsOnlyOnceTheSlowTimeExceedsTwoSeconds) {
    MakeBall();
    Drift({0.2f, 0, 0});  // squared speed 0.04
    for (int i = 0; i < GetParam().slowFrames; ++i) ball->StopIfNeeded(0.25f);
    EXPECT_EQ(body().isKinematic(), GetParam().stopped);
    EXPECT_EQ(stops, GetParam().stopped ? 1 : 0);
    // Stopping also clears the timer. Short of that it holds the plain sum, such as 1.75 after 7
    // frames.
    EXPECT_FLOAT_EQ(ball->lowVelocityTimer, GetParam().stopped ? 0 : 0.25f * GetParam().slowFrames);
}

INSTANTIATE_TEST_SUITE_P(Boundary, StopRuleTest,
                         ::testing::Values(StopRow{1, false}, StopRow{7, false}, StopRow{8, false}, StopRow{9, true}),
                         [](const auto& info) { return "Quarters" + std::to_string(info.param.slowFrames); });

TEST_F(BallTest, OneFastFrameStartsTheCountAgain) {
    MakeBall();
    Drift({0.2f, 0, 0});
    for (int i = 0; i < 7; ++i) ball->StopIfNeeded(0.25f);
    body().SetVelocity({0.3f, 0, 0});  // squared speed 0.09
    // By now 1.75 s have been gathered. The squared speed 0.09 is over the threshold, so this one
    // call must drop all of it, not just pause the count.
    ball->StopIfNeeded(0.25f);
    EXPECT_EQ(ball->lowVelocityTimer, 0);
    body().SetVelocity({0.2f, 0, 0});
    // Eight quarters reach exactly 2.0 s, which is not enough. Had the earlier 1.75 s survived,
    // the second of these calls would already have stopped the ball.
    for (int i = 0; i < 8; ++i) ball->StopIfNeeded(0.25f);
    EXPECT_EQ(stops, 0);
    ball->StopIfNeeded(0.25f);
    EXPECT_EQ(stops, 1);
}

TEST_F(BallTest, AFrozenBallNeverCountsStopTime) {
    MakeBall();
    // 20 x 0.25 = 5 s, well past the limit, so only the frozen state can be what holds the timer
    // at zero.
    for (int i = 0; i < 20; ++i) ball->StopIfNeeded(0.25f);
    EXPECT_EQ(ball->lowVelocityTimer, 0);
    EXPECT_EQ(stops, 0);
}

TEST_F(BallTest, TheStopRuleRunsEveryFrameAndDisarmsTheStopBooster) {
    MakeBall();
    Drift({0.2f, 0, 0});
    ball->stopBallBoosterIsActive = true;  // armed in the air: no ground below
    // Nothing calls StopIfNeeded here; the ball's own frame update has to. At 60 frames a second
    // this is two seconds plus two frames, enough to pass the strict limit.
    t.Frames(2 * 60 + 2);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(ball->stopBallBoosterIsActive);
    EXPECT_TRUE(body().isKinematic());
}

// ---- shot force

struct ForceRow {
    eng::Vector3 direction;
    float shotValue;
    float minPower, maxPower;
    eng::Vector3 force;  // as applied, after rounding
};

class ShotForceTest : public BallTest, public ::testing::WithParamInterface<ForceRow> {};

TEST_P(ShotForceTest, AppliesMinPlusRangeTimesValueRoundedToFourDecimalsAsAPlainForce) {
    const ForceRow& row = GetParam();
    MakeBall([&](BallBehaviour& b) {
        b.minShotPower = row.minPower;
        b.maxShotPower = row.maxPower;
    });
    ball->MakeShot({row.direction, row.shotValue});
    // The shot only queues a force; the velocity shows it after a physics step. Exactly one step
    // is run, since the expected value is the gain of a single step.
    t.PhysicsSteps(1);
    // Plain force mode: the velocity gained in one step is force x step / mass.
    const eng::Vector3 expected = row.force * (eng::Time::fixedDeltaTime / BallFactory::kMass);
    const eng::Vector3 v = body().velocity();
    EXPECT_NEAR(v.x, expected.x, 1e-6);
    // The expected y is 0 in each row, so nothing but the shot may push the ball during that step.
    EXPECT_NEAR(v.y, expected.y, 1e-6);
    EXPECT_NEAR(v.z, expected.z, 1e-6);
    EXPECT_EQ(shots, 1);
}

// The value is not capped at 1: 2.0 gives 50 + 150 x 2 = 350. A value of 0 still shoots with the
// minimum of 50. The 1.23456 rows pin the rounding for both signs, and the last row splits a power
// of 10 into 6 and 8.
INSTANTIATE_TEST_SUITE_P(Rows, ShotForceTest,
                         ::testing::Values(ForceRow{{0, 0, 1}, 0.05f, 50, 200, {0, 0, 57.5f}},
                                           ForceRow{{0, 0, 1}, 2.0f, 50, 200, {0, 0, 350}},
                                           ForceRow{{1, 0, 0}, 1.0f, 50, 200, {200, 0, 0}},
                                           ForceRow{{0, 0, -1}, 0, 50, 200, {0, 0, -50}},
                                           ForceRow{{1, 0, 0}, 1.23456f, 0, 1, {1.2346f, 0, 0}},
                                           ForceRow{{-1, 0, 0}, 1.23456f, 0, 1, {-1.2346f, 0, 0}},
                                           ForceRow{{0.6f, 0, 0.8f}, 1, 0, 10, {6, 0, 8}}));

TEST_F(BallTest, AShotWhileMovingIsIgnored) {
    MakeBall();
    ball->MakeShot({{0, 0, 1}, 1});
    t.PhysicsSteps(1);
    const eng::Vector3 v = body().velocity();
    // Aimed sideways and stronger than the first shot, so if it were accepted the x velocity would
    // clearly change.
    ball->MakeShot({{1, 0, 0}, 2});
    t.PhysicsSteps(1);
    EXPECT_NEAR(body().velocity().x, v.x, 1e-5);
    EXPECT_EQ(shots, 1);
}

TEST_F(BallTest, AChipShotBendsTheDirectionByTheChipVectorOnce) {
    MakeBall([](BallBehaviour& b) {
        b.minShotPower = 0;
        b.maxShotPower = 100;
        b.chipVector = {0, 1, 0};
    });
    ball->isChip = true;
    ball->MakeShot({{0, 0, 1}, 1});
    t.PhysicsSteps(1);
    // The chip vector is added to the aim: (0, 0, 1) + (0, 1, 0) = (0, 1, 1), which normalizes to
    // 0.7071 on both axes. Comparing directions leaves the shot's strength out of it.
    const eng::Vector3 d = eng::Normalized(body().velocity());
    EXPECT_NEAR(d.x, 0, 1e-4);
    EXPECT_NEAR(d.y, 0.7071f, 1e-4);
    EXPECT_NEAR(d.z, 0.7071f, 1e-4);
    // The shot uses up the chip, so the next one flies straight unless the flag is set again.
    EXPECT_FALSE(ball->isChip);
    ASSERT_EQ(boosters.size(), 1u);
    EXPECT_EQ(boosters[0], BoostersInfo::BoosterType::chipBall);
}

// ---- skins

struct SkinRow {
    int skin;
    std::vector<std::string> active;  // effect objects switched on
};

class SkinTest : public BallTest, public ::testing::WithParamInterface<SkinRow> {};

TEST_P(SkinTest, ShowsTheSkinTextureAndOnlyItsOwnEffect) {
    // Has to come before MakeBall, because the ball picks up the current skin in the one frame run
    // there.
    golf::GolfInfo::SetCurrentBallSkin(GetParam().skin);
    MakeBall();
    EXPECT_EQ(ball->GetComponent<eng::MeshRenderer>()->material.mainTexture, ball->ballTexture[GetParam().skin]);
    std::vector<std::string> active;
    for (eng::GameObject* fx :
         {ball->fireEffects, ball->iceEffects, ball->discoEffects, ball->pooEffects, ball->waterEffects})
        if (fx->activeSelf()) active.push_back(fx->name());
    EXPECT_EQ(active, GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(Rows, SkinTest,
                         ::testing::Values(SkinRow{0, {}}, SkinRow{3, {"IceEffects"}}, SkinRow{4, {"FireEffects"}},
                                           SkinRow{17, {"DiscoEffects"}}, SkinRow{18, {"PooEffects"}},
                                           SkinRow{20, {"WaterEffects"}}, SkinRow{5, {}}),
                         [](const auto& info) { return "Skin" + std::to_string(info.param.skin); });

TEST_F(BallTest, ChangingSkinShowsExactlyTheChosenSkinsEffect) {
    golf::GolfInfo::SetCurrentBallSkin(17);
    MakeBall();
    ASSERT_TRUE(ball->discoEffects->activeSelf());
    // Starts from skin 17, leaves it, returns to it and leaves it again, so effects must be
    // switched off as well as on.
    for (int skin : {0, 4, 17, 20}) {
        golf::GolfInfo::SetCurrentBallSkin(skin);
        ball->UpdateTexture();
        EXPECT_EQ(ball->discoEffects->activeSelf(), skin == 17) << "skin " << skin;
        EXPECT_EQ(ball->fireEffects->activeSelf(), skin == 4) << "skin " << skin;
        EXPECT_EQ(ball->waterEffects->activeSelf(), skin == 20) << "skin " << skin;
    }
}

// ---- boosters

TEST_F(BallTest, TheRestartBoosterActsOnceBetweenShots) {
    MakeBall();
    ball->MakeShot({{0, 0, 1}, 1});
    t.PhysicsSteps(10);
    ball->ActiveRestartBooster();
    // The second call comes with no shot in between, so it must not add another report to the
    // list.
    ball->ActiveRestartBooster();
    EXPECT_LT(eng::Distance(ball->transform().position(), {0, 1, 0}), 1e-4f);
    EXPECT_EQ(boosters, std::vector<BoostersInfo::BoosterType>{BoostersInfo::BoosterType::restart});
}

TEST_F(BallTest, TheSpeedUpBoosterAddsItsPowerAlongTheTravel) {
    MakeBall([](BallBehaviour& b) { b.speedBoosterPower = 3; });
    ball->MakeShot({{0, 0, 1}, 1});
    t.PhysicsSteps(1);
    // Measured just before the booster, because no physics step follows: the gain of 3 must be in
    // the velocity as soon as the call returns.
    const float before = eng::Magnitude(body().velocity());
    ball->ActivateSpeedUpBooster();
    EXPECT_NEAR(eng::Magnitude(body().velocity()), before + 3, 1e-4);
    EXPECT_EQ(boosters, std::vector<BoostersInfo::BoosterType>{BoostersInfo::BoosterType::speedBoost});
}

TEST_F(BallTest, RepositionToStartPointPutsTheBallBackOnTheTeeReady) {
    MakeBall();
    ball->MakeShot({{0, 0, 1}, 1});
    t.PhysicsSteps(10);
    // Puts the ball in the state it has after falling into the cup, shrunk to nothing and flagged,
    // so the reset has to undo both as well as move it.
    ball->transform().SetLocalScale(eng::vec3::zero);
    ball->isInHole = true;
    ball->RepositionToStartPoint();
    EXPECT_LT(eng::Distance(ball->transform().position(), ball->initPosition), 1e-5f);
    EXPECT_FLOAT_EQ(ball->transform().localScale().x, 0.22f);
    EXPECT_TRUE(body().isKinematic());
    EXPECT_FALSE(ball->isInHole);
    EXPECT_FALSE(ball->IsShot());
}

}  // namespace
