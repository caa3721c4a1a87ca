/*
 * Checks how a zone claims a bot's ball, gathers its targets and tests points against its box. The
 * claim tests go through the physics: they move the ball with ResetBallPosition and run the scene
 * briefly, so that the zone has met the ball before ActiveZone is read. The other tests need no
 * bot and build a small world of their own, made current before any object is created in it.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/bots/AI_Target.h"
#include "game/bots/AI_Zone.h"
#include "game/bots/AI_ZoneCollider.h"
#include "tests/bots/BotScene.h"

namespace {

using bot_test::BotScene;
using eng::Vector3;
using Mode = golf::MatchInfo::ModeType;

// Builds a trigger box reaching 1 unit from its centre along each axis. The collider is set up
// before AI_Zone joins it, and the returned zone belongs to the world, so the reference ends with
// its object.
golf::AI_Zone& Zone(eng::World& world, const char* name, Vector3 at) {
    eng::GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<eng::BoxCollider>();
    box.SetSize({2, 2, 2});
    box.SetTrigger(true);
    return o.AddComponent<golf::AI_Zone>();
}

TEST(AI_ZoneClaim, TheLatestZoneEnteredWinsAndADestroyedOneCountsAsUnset) {
    BotScene s(Mode::Race, false);
    golf::AI_Zone& a = Zone(s.world, "A", {0, 0, 0});
    golf::AI_Zone& b = Zone(s.world, "B", {1.5f, 0, 0});  // overlaps A
    // Along x, A spans -1 to 1 and B spans 0.5 to 2.5, so the ball's centre starts in A alone, is
    // in both at 0.8 and in B alone at 2.3.
    golf::GolfBot& bot = s.Bot({-0.8f, 0, 0});
    s.Run(0.1f);
    EXPECT_EQ(bot.ActiveZone(), &a);
    bot.ResetBallPosition({0.8f, 0, 0});  // inside both: entering B, still in A
    s.Run(0.1f);
    EXPECT_EQ(bot.ActiveZone(), &b);
    bot.ResetBallPosition({2.3f, 0, 0});  // leaving A claims nothing
    s.Run(0.1f);
    EXPECT_EQ(bot.ActiveZone(), &b);
    // The ball left A on the way to 2.3, so coming back is a new entry and A claims it again.
    bot.ResetBallPosition({-0.8f, 0, 0});
    s.Run(0.1f);
    EXPECT_EQ(bot.ActiveZone(), &a);
    // The bot's last claim was A, yet it must report no zone once A is gone. The reference a is
    // not to be used from here on.
    s.world.Destroy(&a.gameObject());
    s.Run(0.05f);
    EXPECT_EQ(bot.ActiveZone(), nullptr);
}

TEST(AI_ZoneClaim, OnlyBotBallsAreClaimed) {
    BotScene s(Mode::Race, false);
    golf::AI_Zone& a = Zone(s.world, "A", {0, 0, 0});
    golf::GolfBot& bot = s.Bot({5, 0, 0});
    bot.gameObject().SetTag("ball");
    bot.ResetBallPosition({0, 0, 0});
    s.Run(0.1f);
    EXPECT_EQ(bot.ActiveZone(), nullptr);
    bot.gameObject().SetTag("ballbot");
    // The ball is taken out and brought back in so that A sees a fresh entry under the new tag.
    bot.ResetBallPosition({5, 0, 0});
    s.Run(0.1f);
    bot.ResetBallPosition({0, 0, 0});
    s.Run(0.1f);
    EXPECT_EQ(bot.ActiveZone(), &a);
}

TEST(AI_ZoneTargets, HierarchyOrderWithoutInactiveBranches) {
    eng::World world;
    world.MakeCurrent();
    eng::GameObject& zone = world.CreateObject("Zone");
    auto& own = zone.AddComponent<golf::AI_Target>();
    eng::GameObject& first = world.CreateObject("First", &zone.transform());
    auto& t1 = first.AddComponent<golf::AI_Target>();
    auto& t2 = world.CreateObject("Nested", &first.transform()).AddComponent<golf::AI_Target>();
    eng::GameObject& hidden = world.CreateObject("Hidden", &zone.transform());
    hidden.AddComponent<golf::AI_Target>();
    hidden.SetActive(false);
    auto& t3 = world.CreateObject("Last", &zone.transform()).AddComponent<golf::AI_Target>();
    eng::GameObject& colliders = world.CreateObject("ZoneColliders", &zone.transform());
    auto& ai = zone.AddComponent<golf::AI_Zone>();
    world.Step(0.02f);
    EXPECT_EQ(ai.ZoneCollidersRoot, &colliders.transform());
    // Parents come before their children and siblings keep their order of creation: the zone's own
    // target, First, Nested below it, then Last. Hidden sits between them but is inactive, so its
    // target drops out.
    EXPECT_EQ(ai.Targets(), (std::vector<golf::AI_Target*>{&own, &t1, &t2, &t3}));
    // The course view draws a line from each shot tester to each target.
    auto& tester = world.CreateObject("Tester", &zone.transform()).AddComponent<golf::AI_ShotTester>();
    tester.transform().SetPosition({1, 0, 0});
    t3.transform().SetPosition({0, 0, 7});
    // One tester and four targets make four lines, each running from tester to target in target
    // order, so the last one ends at t3. The tester was added and t3 moved after the step, so the
    // lines reflect the scene as it is at the call.
    const auto lines = ai.ShotLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back().first, Vector3(1, 0, 0));
    EXPECT_EQ(lines.back().second, Vector3(0, 0, 7));
}

TEST(AI_ZoneContains, InsideItsTurnedBox) {
    eng::World world;
    world.MakeCurrent();
    eng::GameObject& o = world.CreateObject("Zone");
    o.transform().SetPosition({10, 0, 0});
    o.transform().SetLocalEulerAngles({0, 90, 0});
    o.AddComponent<eng::BoxCollider>().SetSize({4, 1, 1});
    auto& zone = o.AddComponent<golf::AI_Zone>();
    // The half sizes are 2, 0.5 and 0.5. After the quarter turn an offset of 1.9 fits along z but
    // not along x, and 0.6 upwards is past the 0.5 limit.
    EXPECT_TRUE(zone.Contains({10, 0, 1.9f})) << "the long side runs along z once turned";
    EXPECT_FALSE(zone.Contains({11.9f, 0, 0}));
    EXPECT_FALSE(zone.Contains({10, 0.6f, 0}));
}

}  // namespace
