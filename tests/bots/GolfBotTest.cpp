/*
 * Plays bots through set-up, shots, stops, holing out, out of bounds, time-out, restart and
 * aiming, and checks the scores they hand to the recording controller. A typical test loads a
 * course, spawns a bot, sets gameEnabled and steps frames until something happens. Waits and
 * powers are random, so they are checked as ranges. Shots and stops are inferred from the body
 * leaving or entering the kinematic state, which is noticed only while frames run through Watch.
 * Tests that build their own zones switch gravity off so that the ball moves by the shot alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/bots/AI_Target.h"
#include "game/bots/AI_Zone.h"
#include "game/bots/BotAiming.h"
#include "game/bots/BotUI.h"
#include "game/play/elements/triggerControl.h"
#include "game/play/level/Level.h"
#include "tests/bots/BotScene.h"

namespace {

using bot_test::BotScene;
using bot_test::kBallY;
using bot_test::ShotWatch;
using eng::Vector3;
using golf::GolfBot;
using Mode = golf::MatchInfo::ModeType;

// Scores arrive as text. Text that does not start with a number gives 0, the same as a real score
// of zero.
float Number(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// Frames while watching the bot's shots and stops, until `done` or the time is up.
template <class F>
bool Watch(BotScene& s, ShotWatch& w, float seconds, F&& done) {
    // The watch is updated before the condition is asked, so `done` already sees a shot or stop
    // made in the current frame.
    return s.RunUntil(seconds, [&] {
        w.Frame();
        return done();
    });
}

// Eight seconds outlast the longest wait for a first shot, 4.9 s after the match is enabled. If
// the watch already holds a shot this returns true without waiting for another, so use it with a
// fresh one.
bool FirstShot(BotScene& s, ShotWatch& w) {
    return Watch(s, w, 8, [&] { return !w.shots.empty(); });
}

// Lets the ball fall into the cup from just above it, as a putt that drops would.
void DropInCup(BotScene& s, GolfBot& bot) {
    s.Run(0.1f);  // the shot's force has acted
    // A frozen body would ignore gravity, so it is freed first. The velocity is cleared because
    // the shot's leftover speed could carry the ball past the cup. This needs a scene with gravity
    // and a loaded course, since Cup() reads the course.
    bot.cachedRigidbody->SetKinematic(false);
    bot.cachedRigidbody->SetPosition(s.Cup() + Vector3(0, 0.3f, 0));
    bot.cachedRigidbody->SetVelocity({0, 0, 0});
}

TEST(GolfBotSetUp, TakesItsTeeNameSeatPowersSkinAndTag) {
    BotScene s(Mode::Race);
    GolfBot& bot = s.Bot({0.75f, kBallY, 0}, {0, 1}, "Birdie", 3);
    EXPECT_EQ(bot.gameObject().name(), "Birdie_3");
    EXPECT_EQ(bot.botName, "Birdie");
    EXPECT_EQ(bot.startPoint, Vector3(0.75f, kBallY, 0));
    EXPECT_GE(bot.minShotPower(), 45);
    EXPECT_LE(bot.minShotPower(), 54);
    EXPECT_GE(bot.maxShotPower(), 180);
    EXPECT_LE(bot.maxShotPower(), 209);
    EXPECT_GE(bot.textureNumber(), 0);
    EXPECT_LE(bot.textureNumber(), 15);
    // The skin is drawn at random, so the effects are checked against whichever number came up.
    // UpdateTexture below then forces the two skins that have effects.
    EXPECT_EQ(bot.fireEffects->activeSelf(), bot.textureNumber() == 4);
    EXPECT_EQ(bot.iceEffects->activeSelf(), bot.textureNumber() == 3);
    ASSERT_NE(bot.uiTag(), nullptr);
    EXPECT_EQ(bot.uiTag()->transform().parent(), &s.world.FindWithTag("PlayerUICanvas")->transform());
    auto* tag = bot.uiTag()->GetComponent<golf::BotUI>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->target(), &bot.transform());
    EXPECT_EQ(tag->playerNameText->text, "Birdie");
    // Skins 3 and 4 carry their effects.
    bot.UpdateTexture(4);
    EXPECT_TRUE(bot.fireEffects->activeSelf());
    EXPECT_FALSE(bot.iceEffects->activeSelf());
    bot.UpdateTexture(3);
    EXPECT_TRUE(bot.iceEffects->activeSelf());
}

TEST(GolfBotSetUp, AnUnknownSkillIndexIsReportedAndTheNearestUsed) {
    BotScene s(Mode::Closest);
    // The bot is made by hand because Bot() replaces the skill table with a single band and passes
    // index 0. Here the template's own table has to stay, so that index 7 falls outside it and 3
    // is used instead.
    eng::GameObject& o = eng::Instantiate(golf::GolfBotFactory::BotTemplate());
    auto& bot = *o.GetComponent<GolfBot>();
    bot.Initialize("Caddy", 7, 2);
    EXPECT_EQ(bot.botNumber(), 3);
    EXPECT_TRUE(eng::Log::Contains("skill index 7 is outside the skill table"));
}

TEST(GolfBotPlay, WaitsForTheMatchThenShootsAfterTwoSeconds) {
    BotScene s(Mode::Race);
    ASSERT_TRUE(s.LoadInline(bot_test::SmallCourse(R"([{"position": [0, 0, 2], "HitPower": 0.2}])")));
    GolfBot& bot = s.Bot({0, kBallY, 0});
    ShotWatch w(bot);
    // The condition never holds, so this runs the full five seconds, longer than the 4.9 s in
    // which an enabled bot would have shot.
    Watch(s, w, 5, [] { return false; });
    EXPECT_TRUE(w.shots.empty()) << "no shot before the match is enabled";
    s.controller->gameEnabled = true;
    const double enabledAt = eng::Time::time;
    ASSERT_TRUE(Watch(s, w, 6, [&] { return !w.shots.empty(); }));
    // 2 s, one frame, 0.7-1.7 s, then 0.3-1.2 s.
    EXPECT_GE(w.shots[0] - enabledAt, 3.0);
    // The longest waits add up to 2 + 1.7 + 1.2 = 4.9 s and the shortest to 2 + 0.7 + 0.3 = 3.0 s.
    // Three frames of slack cover waits that end between frames.
    EXPECT_LE(w.shots[0] - enabledAt, 4.9 + 3 * bot_test::kFrame);
    EXPECT_EQ(bot.ActiveZone(), s.course->transform().Find("AI_Zones/Tee")->gameObject().GetComponent<golf::AI_Zone>());
    EXPECT_EQ(bot.LastSafePosition(), Vector3(0, kBallY, 0));
}

TEST(GolfBotPlay, RaceBotReAimsAfterItsStop) {
    BotScene s(Mode::Race);
    GolfBot& bot = s.Playing(R"([{"position": [0, 0, 1.5], "HitPower": 0.15}])", {0, kBallY, 0});
    ShotWatch w(bot);
    ASSERT_TRUE(Watch(s, w, 20, [&] { return w.shots.size() >= 2; }));
    ASSERT_GE(w.stops.size(), 1u);
    // After a stop the two-second start delay is gone and only the random waits remain: 0.7 + 0.3
    // = 1.0 s at least, 1.7 + 1.2 = 2.9 s at most. The tiny 1e-9 absorbs rounding in the
    // subtracted times.
    const double gap = w.shots[1] - w.stops[0];
    EXPECT_GE(gap, 1.0 + bot_test::kFrame - 1e-9) << "one frame and 1.0-2.9 s after the stop";
    EXPECT_LE(gap, 2.9 + 3 * bot_test::kFrame);
    EXPECT_NE(bot.LastSafePosition(), Vector3(0, kBallY, 0)) << "the second shot is taken where the ball stopped";
    EXPECT_TRUE(s.controller->scores.empty());
}

TEST(GolfBotPlay, StopNeedsOneAndAHalfSecondsBelowTheSpeedLimit) {
    // The limit applies to the squared speed. 0.049 and 0.051 lie just on either side of it, and
    // zero shows that a ball at complete rest still has to wait out the time.
    struct Case {
        float sqrSpeed;
        bool stops;
    } cases[] = {{0.049f, true}, {0.0f, true}, {0.051f, false}};
    for (const Case& c : cases) {
        BotScene s(Mode::Closest, false);
        GolfBot& bot = s.Bot({0, 5, 0});
        s.controller->gameEnabled = true;
        s.Run(0.05f);  // the bot has seen the match start; its first aim is 2 s away
        // The flag is set by hand because the bot would not be enabled this early by itself. The
        // whole measurement ends at 0.05 + 1.4 + 0.3 = 1.75 s, before the first aim at 2 s can
        // interfere.
        bot.botEnabled = true;
        bot.cachedRigidbody->SetKinematic(false);
        bot.cachedRigidbody->SetVelocity({0, 0, std::sqrt(c.sqrSpeed)});
        s.Run(1.4f);
        EXPECT_FALSE(bot.cachedRigidbody->isKinematic()) << c.sqrSpeed << ": not yet after 1.4 s";
        // This brings the slow time to 1.7 s, past the 1.5 s needed, while the 1.4 s above was
        // still short of it.
        s.Run(0.3f);
        EXPECT_EQ(bot.cachedRigidbody->isKinematic(), c.stops) << c.sqrSpeed;
        EXPECT_EQ(s.controller->scores.size(), c.stops ? 1u : 0u) << "a closest bot reports its stop";
    }
}

TEST(GolfBotPlay, RaceBotInTheCupReportsOnceHidesAndShootsNoMore) {
    BotScene s(Mode::Race);
    GolfBot& bot = s.Playing(R"([{"position": [0, 0, 1.5], "HitPower": 0.15}])", {0, kBallY, 0}, {0, 1}, "Eagle", 4);
    ShotWatch w(bot);
    ASSERT_TRUE(FirstShot(s, w));
    DropInCup(s, bot);
    ASSERT_TRUE(Watch(s, w, 2, [&] { return bot.isInHole; }));
    // The count is taken once the ball is in the hole. The eight seconds that follow exceed the
    // longest pause between a stop and the next shot, so a bot still playing would add to it.
    const size_t shots = w.shots.size();
    Watch(s, w, 8, [] { return false; });
    ASSERT_EQ(s.controller->scores.size(), 1u);
    EXPECT_EQ(s.controller->scores[0].score, "0");
    EXPECT_EQ(s.controller->scores[0].name, "Eagle");
    EXPECT_FALSE(bot.ballMesh->activeSelf());
    EXPECT_FALSE(bot.uiTag()->activeSelf());
    EXPECT_EQ(w.shots.size(), shots) << "no shot after holing out, even once the ball rests in the cup";
    EXPECT_FALSE(bot.botEnabled);
}

TEST(GolfBotPlay, RaceBotOutOfBoundsReturnsToItsLastShotAndZone) {
    BotScene s(Mode::Race);
    // A full shot from the tee rolls off the end of the green.
    GolfBot& bot = s.Playing(R"([{"position": [0, 0, 9], "HitPower": 1}])", {0.5f, kBallY, 0});
    auto* tee = s.course->transform().Find("AI_Zones/Tee")->gameObject().GetComponent<golf::AI_Zone>();
    ShotWatch w(bot);
    // The zone is sampled in each frame because the return puts the tee zone back. Looking only at
    // the end would miss that the ball had entered another zone, and the zone check below would
    // prove nothing.
    bool leftTee = false;
    ASSERT_TRUE(Watch(s, w, 12, [&] {
        leftTee = leftTee || bot.ActiveZone() != tee;
        return w.stops.size() == 1;
    })) << "out of bounds freezes the ball";
    EXPECT_TRUE(leftTee) << "the ball crossed the green zone on its way off";
    EXPECT_EQ(bot.transform().position(), Vector3(0.5f, kBallY, 0));
    EXPECT_EQ(bot.ActiveZone(), tee);
    ASSERT_TRUE(Watch(s, w, 4, [&] { return w.shots.size() == 2; })) << "it plays again from there";
    // In a race, leaving the course costs only the return to the last shot's place; the hole goes
    // on and no score is sent.
    EXPECT_TRUE(s.controller->scores.empty());
}

TEST(GolfBotPlay, RaceOutOfBoundsWithNoZoneRecordedStillReturns) {
    // There is no course, hence no zone to record. The ball drifts about 1.5 units along z before
    // OutOfBounds is called, so the position check shows a real return and not a ball that never
    // moved.
    BotScene s(Mode::Race, false);
    GolfBot& bot = s.Bot({2, 1, 2});
    bot.ResetBallPosition({2, 1, 2});
    bot.cachedRigidbody->SetKinematic(false);
    bot.cachedRigidbody->SetVelocity({0, 0, 3});
    s.Run(0.5f);
    bot.OutOfBounds();
    EXPECT_TRUE(eng::Log::Contains("For some reason the last safe zone is null"));
    EXPECT_EQ(bot.transform().position(), Vector3(2, 1, 2));
    EXPECT_TRUE(bot.botEnabled) << "and goes on";
}

TEST(GolfBotPlay, RaceTimeOutReportsTheDistanceAndEndsTheHole) {
    BotScene s(Mode::Race);
    GolfBot& bot = s.Playing(R"([{"position": [0, 0, 1.5], "HitPower": 0.15}])", {0, kBallY, 0});
    ShotWatch w(bot);
    ASSERT_TRUE(FirstShot(s, w));
    s.Run(0.2f);
    // The call stands in for the match running out of time while the ball is still rolling. The
    // distance is measured after it because the call freezes the ball, so both sides use the same
    // position.
    bot.CheckInHole();
    const float d = eng::Distance(bot.transform().position(), s.Cup());
    ASSERT_EQ(s.controller->scores.size(), 1u);
    EXPECT_NEAR(Number(s.controller->scores[0].score), d, 1e-4f);
    EXPECT_FALSE(s.controller->scores[0].isInHole);
    EXPECT_TRUE(bot.cachedRigidbody->isKinematic()) << "frozen where it was";
    const size_t shots = w.shots.size();
    // A second time-out must neither repeat the report nor wake the bot. Six seconds leave ample
    // room for another shot to show up.
    bot.CheckInHole();
    Watch(s, w, 6, [] { return false; });
    EXPECT_EQ(s.controller->scores.size(), 1u);
    EXPECT_EQ(w.shots.size(), shots);
}

TEST(GolfBotClosest, ReportsItsRestDistanceOnceAndNothingLater) {
    BotScene s(Mode::Closest);
    GolfBot& bot = s.Playing(R"([{"position": [0, 0, 1.5], "HitPower": 0.15}])", {0, kBallY, 0}, {0, 1}, "Gimme", 2);
    // In this mode the first stop ends the hole, so waiting for a score is the same as waiting for
    // the ball to come to rest.
    ASSERT_TRUE(s.RunUntil(15, [&] { return !s.controller->scores.empty(); }));
    const auto& r = s.controller->scores[0];
    EXPECT_EQ(r.name, "Gimme");
    EXPECT_FALSE(r.isInHole);
    EXPECT_NEAR(Number(r.score), eng::Distance(bot.transform().position(), s.Cup()), 1e-4f);
    EXPECT_TRUE(eng::Log::Contains("The player has stoppedGimme_2"));
    // The other three ways to end a hole are tried after the report, and none may add a second
    // score.
    bot.OutOfBounds();
    bot.BallInHole();
    bot.CheckInHole();
    s.Run(6);
    EXPECT_EQ(s.controller->scores.size(), 1u);
}

TEST(GolfBotClosest, InTheCupReportsMinusOneOnce) {
    BotScene s(Mode::Closest);
    GolfBot& bot = s.Playing(R"([{"position": [0, 0, 1.5], "HitPower": 0.15}])", {0, kBallY, 0});
    ShotWatch w(bot);
    ASSERT_TRUE(FirstShot(s, w));
    DropInCup(s, bot);
    ASSERT_TRUE(s.RunUntil(2, [&] { return !s.controller->scores.empty(); }));
    // Holing out gives -1 in this mode, where a race bot reports 0.
    EXPECT_EQ(s.controller->scores[0].score, "-1");
    EXPECT_TRUE(s.controller->scores[0].isInHole);
    bot.OutOfBounds();
    bot.CheckInHole();
    s.Run(3);
    EXPECT_EQ(s.controller->scores.size(), 1u);
}

TEST(GolfBotClosest, OutOfBoundsAndTimeOutReportTwiceTheDistance) {
    // Both endings share the doubled score, so one body checks them, with a fresh scene per pass
    // because a bot reports only once. A ball left 3 units from the cup scores 6, where a normal
    // stop would score 3.
    for (bool timeOut : {false, true}) {
        BotScene s(Mode::Closest);
        // A full shot beside the cup rolls off the end of the green.
        GolfBot& bot = s.Playing(R"([{"position": [1, 0, 9], "HitPower": 1}])", {1, kBallY, 0});
        ShotWatch w(bot);
        ASSERT_TRUE(FirstShot(s, w));
        if (timeOut) {
            s.Run(0.3f);
            bot.CheckInHole();
        } else {
            ASSERT_TRUE(s.RunUntil(8, [&] { return !s.controller->scores.empty(); }));
        }
        ASSERT_EQ(s.controller->scores.size(), 1u) << "time-out " << timeOut;
        EXPECT_TRUE(bot.cachedRigidbody->isKinematic());
        // The ball is frozen by now, so this is the position the score was computed from.
        // Measuring it before the ending would give a different distance.
        const float d = eng::Distance(bot.transform().position(), s.Cup());
        EXPECT_NEAR(Number(s.controller->scores[0].score), 2 * d, 1e-3f) << "time-out " << timeOut;
        EXPECT_FALSE(s.controller->scores[0].isInHole);
        EXPECT_TRUE(eng::Log::Contains(timeOut ? "The player did not finish" : "The player is out of bounds"));
        bot.BallInHole();
        bot.OutOfBounds();
        bot.CheckInHole();
        EXPECT_EQ(s.controller->scores.size(), 1u);
    }
}

TEST(GolfBotPlay, ADeadBotGetsNoForce) {
    BotScene s(Mode::Race);
    GolfBot& bot = s.Playing(R"([{"position": [0, 0, 2], "HitPower": 1}])", {0, kBallY, 0});
    // The dead bot still goes through aiming and frees its body, which the watch counts as a shot;
    // only the force is left out. That is why the test waits for a shot and then looks for
    // movement.
    bot.botDead = true;
    ShotWatch w(bot);
    float farthest = 0;
    ASSERT_TRUE(Watch(s, w, 8, [&] {
        farthest = std::max(farthest, eng::Distance(bot.transform().position(), Vector3(0, kBallY, 0)));
        return !w.shots.empty();
    }));
    // A force acts only at the next physics step, after the shot is seen, so one more second is
    // watched. Keeping the farthest distance also catches a ball that moves and comes back.
    Watch(s, w, 1, [&] {
        farthest = std::max(farthest, eng::Distance(bot.transform().position(), Vector3(0, kBallY, 0)));
        return false;
    });
    EXPECT_LT(farthest, 0.01f);
}

TEST(GolfBotRestart, BackToTheTeeShownAndPlayingTwoSecondsLater) {
    BotScene s(Mode::Race);
    GolfBot& bot = s.Playing(R"([{"position": [0, 0, 1.5], "HitPower": 0.15}])", {0, kBallY, 0});
    ShotWatch w(bot);
    ASSERT_TRUE(FirstShot(s, w));
    DropInCup(s, bot);
    // The watch gets no frames from here until the last line. Its first frame there records the
    // freeze as a stop, which leaves the number of shots unchanged.
    ASSERT_TRUE(s.RunUntil(2, [&] { return bot.isInHole; }));
    bot.RestartBot();
    EXPECT_EQ(bot.transform().position(), Vector3(0, kBallY, 0));
    EXPECT_TRUE(bot.cachedRigidbody->isKinematic());
    EXPECT_FALSE(bot.isInHole);
    EXPECT_TRUE(bot.ballMesh->activeSelf());
    EXPECT_TRUE(bot.uiTag()->activeSelf());
    // 1.9 s and then 2.1 s in total bracket the two-second delay. A shot cannot come before 3.0 s,
    // so none is missed while the watch is idle.
    s.Run(1.9f);
    EXPECT_FALSE(bot.botEnabled);
    s.Run(0.2f);
    EXPECT_TRUE(bot.botEnabled);
    const size_t before = w.shots.size();
    ASSERT_TRUE(Watch(s, w, 4, [&] { return w.shots.size() > before; }));
}

// The bot aims at the hole along the fallback when its zone offers no target.
TEST(GolfBotFallback, AZoneWithoutTargetsAimsAtTheCupWithFullPower) {
    BotScene s(Mode::Race, false);
    eng::GameObject& cup = s.world.CreateObject("Cup");
    cup.transform().SetPosition({3, 0, 4});
    cup.AddComponent<golf::triggerControl>();
    eng::GameObject& zone = s.world.CreateObject("Empty");
    zone.transform().SetPosition({0, 0, 0});
    zone.AddComponent<eng::BoxCollider>().SetSize({4, 4, 4});
    // As a trigger the box detects the ball without pushing it. It surrounds the bot's start at
    // the origin, so the bot does have a zone, but one with no target in it.
    zone.GetComponent<eng::BoxCollider>()->SetTrigger(true);
    zone.AddComponent<golf::AI_Zone>();
    GolfBot& bot = s.Bot({0, 0, 0});
    s.controller->gameEnabled = true;
    ShotWatch w(bot);
    ASSERT_TRUE(FirstShot(s, w));
    EXPECT_EQ(bot.ActiveZone(), zone.GetComponent<golf::AI_Zone>());
    s.world.Step(bot_test::kFrame);  // the force acts at the next physics step
    const Vector3 v = bot.cachedRigidbody->velocity();
    // From the origin to the cup at (3, 0, 4) the distance is 5, which gives the direction (0.6,
    // 0, 0.8). The shot is then turned by one degree about x and z, and the test applies the same
    // rotation.
    const Vector3 aim = eng::Rotate(eng::Euler(1, 0, 1), Vector3(0.6f, 0, 0.8f));
    EXPECT_NEAR(eng::Distance(eng::Normalized(v), aim), 0, 1e-3f);
    // The factor 0.02 turns a force into the speed gained in one step: a bot with a maximum of 200
    // leaves at 4 units per second.
    EXPECT_NEAR(eng::Magnitude(v), bot.maxShotPower() * 0.02f, 0.01f) << "power fraction 1: the bot's full force";
}

TEST(GolfBotFallback, NoZoneMovesTheBallToTheFallbackPointWhereAZoneClaimsIt) {
    BotScene s(Mode::Race, false);
    eng::GameObject& zone = s.world.CreateObject("TeeZone");
    // The zone sits on the fallback point, far from the bot's start at (20, 0, 20). The bot can
    // only get this zone by being moved there first.
    zone.transform().SetPosition(golf::BotAiming::FallbackPoint());
    auto& box = zone.AddComponent<eng::BoxCollider>();
    box.SetSize({2, 2, 2});
    box.SetTrigger(true);
    auto& claimed = zone.AddComponent<golf::AI_Zone>();
    eng::GameObject& target = s.world.CreateObject("Aim", &zone.transform());
    target.transform().SetPosition({0.5f, 0.5225f, 5});
    target.AddComponent<golf::AI_Target>().HitPower = 0.25f;
    GolfBot& bot = s.Bot({20, 0, 20});
    s.controller->gameEnabled = true;
    ShotWatch w(bot);
    ASSERT_TRUE(FirstShot(s, w));
    EXPECT_TRUE(eng::Log::Contains("We are trying to find a zone 222"));
    EXPECT_EQ(bot.ActiveZone(), &claimed);
    EXPECT_EQ(bot.LastSafePosition(), golf::BotAiming::FallbackPoint());
    EXPECT_TRUE(target.GetComponent<golf::AI_Target>()->IsSelected());
    s.world.Step(bot_test::kFrame);
    // HitPower blends between the bot's own limits. With a minimum of 50 and a maximum of 200,
    // 0.25 gives 50 + 150 * 0.25 = 87.5, and a speed of 1.75.
    const float expected = (bot.minShotPower() + (bot.maxShotPower() - bot.minShotPower()) * 0.25f) * 0.02f;
    EXPECT_NEAR(eng::Magnitude(bot.cachedRigidbody->velocity()), expected, 0.01f) << "the target's HitPower";
}

TEST(GolfBotFallback, StillNoZoneAfterTheMoveAimsAtTheCup) {
    BotScene s(Mode::Race, false);
    eng::GameObject& cup = s.world.CreateObject("Cup");
    // The cup shares x and y with the fallback point, so the aim from there is straight along z,
    // as expected below. Aimed from the bot's start at x = -7 it would point well to the side.
    cup.transform().SetPosition({0.5f, 0.5225f, 6.5f});
    cup.AddComponent<golf::triggerControl>();
    GolfBot& bot = s.Bot({-7, 0, 3});
    s.controller->gameEnabled = true;
    ShotWatch w(bot);
    ASSERT_TRUE(FirstShot(s, w));
    EXPECT_EQ(bot.LastSafePosition(), golf::BotAiming::FallbackPoint());
    s.world.Step(bot_test::kFrame);
    const Vector3 v = bot.cachedRigidbody->velocity();
    EXPECT_NEAR(eng::Distance(eng::Normalized(v), eng::Rotate(eng::Euler(1, 0, 1), Vector3(0, 0, 1))), 0, 1e-3f);
    EXPECT_NEAR(eng::Magnitude(v), bot.maxShotPower() * 0.02f, 0.01f);
}

TEST(GolfBotAim, LineOfSightSeesATargetAndNotOneBehindAWall) {
    BotScene s(Mode::Race);
    // The wall spans x = 1 to 3 at z = 3. The first target lies at x = 0, clear of it, and the
    // second at x = 2, directly behind it.
    ASSERT_TRUE(s.LoadInline(R"({"world": "Desert", "tee": [0, 0.5, 0], "cup": {"position": [0, 8]},
        "greens": [{"rect": {"min": [-3, -3], "max": [3, 10]}}],
        "walls": [{"from": [1, 3], "to": [3, 3], "height": 1}],
        "aiZones": [{"name": "Tee", "position": [0, 0.5, 0], "size": [6, 1.2, 4],
                     "targets": [{"position": [0, 0.11, 5], "HitPower": 0.5},
                                 {"position": [2, 0.11, 5], "HitPower": 0.5}]}]})"));
    GolfBot& bot = s.Bot({0, kBallY, 0});
    // The bot needs a few frames inside the zone before it can list the zone's targets.
    s.Run(0.1f);
    const auto targets = bot.GetZoneTargets();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_TRUE(bot.IsBallToTargetClear(*targets[0]));
    // Moving the ball to x = 2 makes its line to the second target run straight along z through
    // the wall.
    bot.ResetBallPosition({2, kBallY, 0});
    EXPECT_FALSE(bot.IsBallToTargetClear(*targets[1])) << "the wall at z = 3 is in the way";
}

TEST(GolfBotOnAMatchHole, AnErrorFreeBotHolesOutWithinTheLimit) {
    BotScene s(Mode::Race);
    ASSERT_TRUE(s.LoadMatchHole("Race_13"));
    GolfBot& bot = s.Bot({-0.25f, kBallY, 0}, {0, 1}, "Links", 1);
    s.controller->gameEnabled = true;
    // The time limit is 15 seconds per stroke of par, so a par 3 allows 45 s.
    const float limit = float(s.course->GetComponent<golf::Level>()->par) * 15;
    ASSERT_TRUE(s.RunUntil(limit, [&] { return !s.controller->scores.empty(); }));
    EXPECT_EQ(s.controller->scores[0].score, "0");
    EXPECT_EQ(s.controller->scores[0].name, "Links");
    EXPECT_TRUE(bot.isInHole);
}

}  // namespace
