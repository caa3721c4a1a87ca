/*
 * Checks the arithmetic that turns a target into a bot's shot: the flat direction, its aim error,
 * the power error, the choice of target and the skill table behind them. The two accuracies run in
 * opposite directions: a power accuracy of 1 is exact and 0 spreads widest, while aim accuracy is
 * the largest yaw error in degrees, so 0 is the straightest. Tests that draw random numbers seed
 * the engine's generator first, which makes their draws repeatable; changing the number or order
 * of draws changes what later checks see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bots/AI_Target.h"
#include "game/bots/BotAiming.h"
#include "game/bots/GolfBotData.h"

namespace {

using eng::Vector3;
using golf::BotAiming;

// The yaw of a direction about the vertical, in degrees, measured as the engine turns +z towards +x.
float YawOf(const Vector3& v) { return glm::degrees(std::atan2(v.x, v.z)); }

// Full accuracy leaves no random part, so all twenty draws of a case must agree. The result is
// held between 0.1 and 18: 0.05 rises to 0.1 and 25 drops to 18.
TEST(BotPower, ExactAtFullAccuracyAndClampedToItsBounds) {
    eng::Random::InitState(3);
    struct Case {
        float hitPower, expected;
    } cases[] = {{0.578f, 0.578f}, {1.0f, 1.0f}, {2.5f, 2.5f}, {0.0f, 0.1f}, {0.05f, 0.1f}, {25.0f, 18.0f}};
    for (const Case& c : cases)
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_FLOAT_EQ(BotAiming::HitPower(c.hitPower, 1), c.expected) << "HitPower " << c.hitPower;
}

// The error reaches half the base times the missing accuracy. For a base of 0.8 that allows 0.4 to
// 1.2 at accuracy 0, and 0.6 to 1.0 at 0.5. PowerAdjust applies the error alone; the floor belongs
// to HitPower.
TEST(BotPower, SpreadsAcrossHalfEitherWayAtNoAccuracy) {
    eng::Random::InitState(11);
    const float base = 0.8f;
    float lowest = base, highest = base;
    // Many draws are needed for the extremes to come near both ends: below 0.416 and above 1.184.
    for (int draw = 0; draw < 2000; ++draw) {
        const float p = BotAiming::PowerAdjust(base, 0);
        ASSERT_GE(p, base * 0.5f - 1e-6f);
        ASSERT_LE(p, base * 1.5f + 1e-6f);
        lowest = std::min(lowest, p);
        highest = std::max(highest, p);
    }
    EXPECT_LT(lowest, base * 0.52f) << "the error reaches down to -50 %";
    EXPECT_GT(highest, base * 1.48f) << "the error reaches up to +50 %";
    // Half accuracy halves the reach.
    for (int draw = 0; draw < 500; ++draw) {
        const float p = BotAiming::PowerAdjust(base, 0.5f);
        ASSERT_GE(p, base * 0.75f - 1e-6f);
        ASSERT_LE(p, base * 1.25f + 1e-6f);
    }
    // A weak target stays at the floor even when the error pulls it down.
    for (int draw = 0; draw < 200; ++draw) ASSERT_GE(BotAiming::HitPower(0.12f, 0), BotAiming::kMinPower);
}

TEST(BotAim, NoYawErrorAtZeroAccuracyButTheTwoTiltsRemain) {
    eng::Random::InitState(5);
    // The engine's Euler order, written out: about z by 1, then about x by 1, then about y by the yaw.
    const eng::Quaternion tilts = eng::AngleAxis(1, {1, 0, 0}) * eng::AngleAxis(1, {0, 0, 1});
    for (const Vector3 flat : {Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{-0.6f, 0, -0.8f}, Vector3{0, 0, -1}}) {
        const Vector3 aimed = BotAiming::AimAdjust(flat, 0);
        const Vector3 expected = eng::Rotate(tilts, flat);
        EXPECT_NEAR(eng::Distance(aimed, expected), 0, 1e-5f) << "direction " << flat.x << "," << flat.z;
        // The bound is this small because of {-0.6, 0, -0.8}, which lies almost along the combined
        // axis of the two tilts and moves by only about 0.0035.
        EXPECT_GT(eng::Distance(aimed, flat), 0.003f) << "the tilts change every shot's direction";
        EXPECT_NEAR(eng::Magnitude(aimed), 1, 1e-5f);
    }
    // The tilt's height depends on where the shot goes: 1 degree one way along +z, the other way along -z.
    const float ahead = BotAiming::AimAdjust({0, 0, 1}, 0).y, back = BotAiming::AimAdjust({0, 0, -1}, 0).y;
    // A shot along z is not moved by the turn about z, so its height comes from the turn about x
    // alone: sin 1°, about 0.0175.
    EXPECT_NEAR(std::abs(ahead), std::sin(glm::radians(1.0f)), 1e-4f);
    EXPECT_NEAR(ahead, -back, 1e-6f);
}

TEST(BotAim, YawErrorStaysWithinTheAccuracyAndUsesIt) {
    eng::Random::InitState(9);
    // Aiming along +z keeps the yaw near 0, far from the jump at 180 degrees, so two yaws can
    // simply be subtracted.
    const Vector3 flat{0, 0, 1};
    // The aim without yaw error is the baseline, so a yaw that the tilts themselves might bring
    // does not count as error.
    const float straight = YawOf(BotAiming::AimAdjust(flat, 0));
    float widest = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const float off = YawOf(BotAiming::AimAdjust(flat, 4)) - straight;
        ASSERT_LE(std::abs(off), 4 + 1e-3f);
        widest = std::max(widest, std::abs(off));
    }
    EXPECT_GT(widest, 3.9f);
}

TEST(BotAim, ShotVectorDropsTheHeight) {
    // Without the height the way is (3, 0, 4), of length 5, which gives 0.6 and 0.8. The height
    // has to go before the scaling: with 1.89 left in, x would come out near 0.56.
    const Vector3 v = BotAiming::ShotVector({1, 0.11f, 1}, {4, 2.0f, 5});
    EXPECT_NEAR(v.x, 0.6f, 1e-6f);
    EXPECT_EQ(v.y, 0);
    EXPECT_NEAR(v.z, 0.8f, 1e-6f);
}

TEST(BotTargets, EveryTargetIsDrawnAndOnlyTheLastIsMarked) {
    eng::World world;
    world.MakeCurrent();
    eng::Random::InitState(21);
    std::vector<golf::AI_Target*> targets;
    for (int i = 0; i < 3; ++i) targets.push_back(&world.CreateObject("T").AddComponent<golf::AI_Target>());
    std::vector<int> drawn(3, 0);
    for (int draw = 0; draw < 600; ++draw) {
        golf::AI_Target* t = BotAiming::PickTarget(targets);
        ASSERT_NE(t, nullptr);
        int marked = 0;
        for (size_t i = 0; i < targets.size(); ++i) {
            if (targets[i] == t) ++drawn[i];
            marked += targets[i]->IsSelected();
        }
        // Marks are not reset between draws here, so exactly one mark means that PickTarget clears
        // the one from the draw before.
        ASSERT_EQ(marked, 1);
        ASSERT_TRUE(t->IsSelected());
    }
    for (int n : drawn) EXPECT_GT(n, 150) << "uniform draws of three give about 200 each";
    EXPECT_EQ(BotAiming::PickTarget({}), nullptr);
}

TEST(BotSkill, BandsGrowSharperFromBeginnersUp) {
    const auto& table = golf::GolfBotData::Table();
    // The loops below compare neighbours strictly, so two equal bands fail as well.
    ASSERT_EQ(table.size(), 4u);
    for (size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(table[i].aimAccuracy, table[i - 1].aimAccuracy) << "band " << i;
        EXPECT_GT(table[i].powerAccuracy, table[i - 1].powerAccuracy) << "band " << i;
    }
    for (const auto& skill : table) {
        EXPECT_GT(skill.aimAccuracy, 0);
        EXPECT_GE(skill.powerAccuracy, 0);
        EXPECT_LE(skill.powerAccuracy, 1);
    }
}

}  // namespace
