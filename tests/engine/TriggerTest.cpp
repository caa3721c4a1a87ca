/*
 * Steps small physics scenes and checks which trigger and collision callbacks reach the
 * components, how often and in which step. Most tests attach a Recorder to one or both objects,
 * run the world for a number of steps and then compare the log with what the movement should have
 * caused. The Recorder has to be attached before the steps it is meant to hear. Parameterised
 * suites vary how a ball moves, how an overlap ends and where a sphere sits against a box.
 * Compile-time checks near the end cover which callbacks a component type is found to define.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/PhysicsScene.h"

namespace {
using namespace eng;
using physics_test::Body;
using physics_test::Scene;

// Writes down every physics event its object hears, with the physics step it came in.
struct Recorder : Component {
    struct Heard {
        char kind;  // 'E'nter, 'S'tay, 'X' exit, 'C'ollision
        // Held as a string of its own, so the entry stays readable after the other object has been
        // destroyed.
        std::string other;
        int step;
    };
    std::vector<Heard> heard;
    int Count(char kind) const {
        int n = 0;
        for (auto& h : heard) n += h.kind == kind;
        return n;
    }
    void Note(char kind, Collider& other) {
        // The step comes from the physics service's own counter, so entries of different recorders
        // in one scene can be compared.
        heard.push_back({kind, other.gameObject().name(), world().Service<PhysicsWorld>()->stepCount()});
    }
    void OnTriggerEnter(Collider& o) override { Note('E', o); }
    void OnTriggerStay(Collider& o) override { Note('S', o); }
    void OnTriggerExit(Collider& o) override { Note('X', o); }
    void OnCollisionEnter(Collider& o) override { Note('C', o); }
};

// Stays are contiguous: one per step from the step after the enter to the step before the exit.
void ExpectOneCleanCrossing(const Recorder& r, const std::string& other) {
    ASSERT_EQ(r.Count('E'), 1);
    ASSERT_EQ(r.Count('X'), 1);
    int enter = -1, exit = -1, stays = 0;
    for (auto& h : r.heard) {
        EXPECT_EQ(h.other, other);
        if (h.kind == 'E') enter = h.step;
        if (h.kind == 'X') exit = h.step;
        if (h.kind == 'S') {
            ++stays;
            // The n-th stay belongs to step enter + n, so a skipped or doubled step shows at the
            // first stay that is out of place.
            EXPECT_EQ(h.step, enter + stays) << "one stay per step";
        }
    }
    // Without a few stays the check for gaps above would prove nothing.
    EXPECT_GT(stays, 5);
    EXPECT_EQ(exit, enter + stays + 1);
}

enum class Mover { DynamicBall, KinematicBall, StaticCollider };

struct CrossingCase {
    const char* what;
    Mover mover;
    // When false, both logs must stay empty although the ball passes through the zone.
    bool expectEvents;
};

class TriggerCrossing : public testing::TestWithParam<CrossingCase> {};

TEST_P(TriggerCrossing, EntersStaysAndExitsOncePerCrossing) {
    const CrossingCase& c = GetParam();
    Scene s;
    // Without gravity the ball keeps its height and crosses the middle of the zone in a straight
    // line.
    s.physics.SetGravity(vec3::zero);
    GameObject& zone = s.Box("zone", {0, 0, 0}, {1, 1, 1}, true);
    auto& zoneHeard = zone.AddComponent<Recorder>();
    GameObject& ball = s.Ball({-2, 0, 0});
    auto& ballHeard = ball.AddComponent<Recorder>();
    Rigidbody& rb = Body(ball);
    if (c.mover == Mover::DynamicBall) rb.SetVelocity({4, 0, 0});
    if (c.mover == Mover::KinematicBall) rb.SetKinematic(true);
    // Takes away the body and leaves the collider, so neither side of the pair has a body. The
    // reference rb must not be used after this.
    if (c.mover == Mover::StaticCollider) ball.DestroyComponent(&rb);
    for (int i = 1; i <= 60; ++i) {
        // The dynamic ball is carried by its velocity; the others are placed by hand before each
        // step, at the same 4 units per second. The place is worked out from i, not added up, so
        // rounding doesn't build up.
        if (c.mover != Mover::DynamicBall)
            ball.transform().SetPosition({-2 + 4 * Time::fixedDeltaTime * float(i), 0, 0});
        s.world.Step(Time::fixedDeltaTime);
    }
    // Needed above all for the case without events: empty logs mean nothing if the ball never got
    // through.
    ASSERT_GT(ball.transform().position().x, 1.0f) << "the ball went through";
    if (!c.expectEvents) {
        EXPECT_TRUE(zoneHeard.heard.empty()) << c.what;
        EXPECT_TRUE(ballHeard.heard.empty()) << c.what;
        return;
    }
    ExpectOneCleanCrossing(zoneHeard, "ball");
    ExpectOneCleanCrossing(ballHeard, "zone");
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, TriggerCrossing,
    testing::Values(CrossingCase{"dynamic ball", Mover::DynamicBall, true},
                    CrossingCase{"kinematic ball moved by its transform", Mover::KinematicBall, true},
                    CrossingCase{"two colliders without a body never meet", Mover::StaticCollider, false}));

TEST(Triggers, EveryCrossingCountsAgain) {
    Scene s;
    s.physics.SetGravity(vec3::zero);
    auto& heard = s.Box("zone", {0, 0, 0}, {1, 1, 1}, true).AddComponent<Recorder>();
    GameObject& ball = s.Ball({-2, 0, 0});
    Body(ball).SetVelocity({4, 0, 0});
    // The ball flies through, turns round outside the zone and comes back. The counts add up over
    // the loop, so after crossing n both must be exactly n; a pair that was not forgotten on
    // leaving would miss its next enter.
    for (int crossing = 1; crossing <= 3; ++crossing) {
        for (int i = 0; i < 50; ++i) s.world.Step(Time::fixedDeltaTime);
        EXPECT_EQ(heard.Count('E'), crossing);
        EXPECT_EQ(heard.Count('X'), crossing);
        Body(ball).SetVelocity(-Body(ball).velocity());
    }
}

// Ways for an overlap to end while the ball stays where it is. The first three act on the ball,
// the last on the zone.
enum class Leave { Destroy, DisableCollider, DeactivateObject, MakeSolid };

class TriggerLeaving : public testing::TestWithParam<Leave> {};

TEST_P(TriggerLeaving, ABallThatVanishesInsideExitsOnce) {
    Scene s;
    s.physics.SetGravity(vec3::zero);
    GameObject& zone = s.Box("zone", {0, 0, 0}, {1, 1, 1}, true);
    auto& heard = zone.AddComponent<Recorder>();
    GameObject& ball = s.Ball({0, 0, 0});
    // The ball starts at the zone's centre, so the enter comes from the overlap alone, without
    // movement.
    s.Run(0.1f);
    ASSERT_EQ(heard.Count('E'), 1);
    ASSERT_EQ(heard.Count('X'), 0);
    switch (GetParam()) {
        case Leave::Destroy:
            GameObject::Destroy(&ball);
            break;
        case Leave::DisableCollider:
            ball.GetComponent<SphereCollider>()->SetEnabled(false);
            break;
        case Leave::DeactivateObject:
            ball.SetActive(false);
            break;
        case Leave::MakeSolid:
            // The zone turns solid around the ball, so the trigger pair has to end although both
            // colliders live on in the same place.
            zone.GetComponent<BoxCollider>()->SetTrigger(false);
            break;
    }
    s.Run(0.2f);
    EXPECT_EQ(heard.Count('X'), 1);
    EXPECT_EQ(heard.Count('E'), 1);
    EXPECT_EQ(heard.heard[0].kind, 'E');
    // Stops at the exit, because later entries may be of another kind: a zone made solid can
    // report a collision with the ball inside it.
    for (size_t i = 1; i + 1 < heard.heard.size() && heard.heard[i].kind != 'X'; ++i)
        EXPECT_EQ(heard.heard[i].kind, 'S') << "nothing but stays between enter and exit";
}

INSTANTIATE_TEST_SUITE_P(Triggers, TriggerLeaving,
                         testing::Values(Leave::Destroy, Leave::DisableCollider, Leave::DeactivateObject,
                                         Leave::MakeSolid));

TEST(Triggers, ReenablingInsideEntersAgain) {
    Scene s;
    s.physics.SetGravity(vec3::zero);
    auto& heard = s.Box("zone", {0, 0, 0}, {1, 1, 1}, true).AddComponent<Recorder>();
    GameObject& ball = s.Ball({0, 0, 0});
    s.Run(0.1f);
    ball.GetComponent<SphereCollider>()->SetEnabled(false);
    s.Run(0.1f);
    ball.GetComponent<SphereCollider>()->SetEnabled(true);
    s.Run(0.1f);
    // One enter at the start and one after re-enabling, with a single exit between them; the ball
    // is still inside at the end, so the second enter has no exit yet.
    EXPECT_EQ(heard.Count('E'), 2);
    EXPECT_EQ(heard.Count('X'), 1);
}

// A cup that swallows what enters, at once, from inside the callback.
struct Swallower : Component {
    int swallowed = 0;
    void OnTriggerEnter(Collider& other) override {
        ++swallowed;
        // Other is gone once this returns, so nothing may touch it afterwards. That is why the
        // count goes up first.
        world().DestroyImmediate(&other.gameObject());
    }
};

TEST(Triggers, ACallbackMayDestroyTheOtherBodyAtOnce) {
    Scene s;
    GameObject& cup = s.Box("cup", {0, 0, 0}, {1, 1, 1}, true);
    auto& swallower = cup.AddComponent<Swallower>();
    // Added after the swallower, so the cup has a second listener for a pair whose ball may vanish
    // during the first one's callback. The balls carry recorders for the same reason: their side
    // of the event may come up after they are gone.
    auto& heard = cup.AddComponent<Recorder>();
    s.Ball({0.2f, 0, 0}, "one").AddComponent<Recorder>();
    s.Ball({-0.2f, 0, 0}, "two").AddComponent<Recorder>();
    s.Run(0.2f);
    // Both balls overlap the cup from the start, and destroying one must not lose the enter of the
    // other.
    EXPECT_EQ(swallower.swallowed, 2);
    EXPECT_EQ(s.world.FindWithTag("ball"), nullptr);
    // Neither ball lives to the step after its enter, so there is nothing to report a stay for.
    EXPECT_EQ(heard.Count('S'), 0);
}

TEST(Collisions, ABallLandingOnTheGroundEntersOnce) {
    Scene s;
    auto& ground = s.Box("ground", {0, 0, 0}, {4, 1, 4}).AddComponent<Recorder>();
    GameObject& ball = s.Ball({0, 1, 0});
    auto& heard = ball.AddComponent<Recorder>();
    s.Run(2);
    // The ground is 1 high and centred on the origin, so its top is at 0.5 and the ball's centre
    // rests one radius above it.
    EXPECT_NEAR(ball.transform().position().y, 0.5f + physics_test::kBallRadius, 0.01f);
    EXPECT_EQ(heard.Count('C'), 1);
    EXPECT_EQ(ground.Count('C'), 1);
    // Solid contact must not show up as a trigger event.
    EXPECT_EQ(heard.Count('E'), 0);
}

// The trigger test of a sphere against a box is exact: sharp edges and corners, not Bullet's rounded margin.
struct OverlapCase {
    const char* what;
    Vector3 local;  // the ball's centre in the zone's own frame
    bool overlaps;
};

// Half the box's size on each axis. The three differ, so mixing up axes would change the results.
constexpr float kZoneHalf[3] = {0.5f, 0.3f, 1.0f};

// Axes holds 1, -1 or 0 for each direction and so picks a corner or, with one zero, the middle of
// an edge. For {1, 1, 0} the start is (0.5, 0.3, 0) and the way out is (0.707, 0.707, 0). That
// line leaves both faces, so the nearest point of the box stays the edge itself and distance is
// the true gap to compare with the radius.
Vector3 FromCorner(Vector3 axes, float distance) {
    Vector3 corner(kZoneHalf[0] * axes.x, kZoneHalf[1] * axes.y, kZoneHalf[2] * axes.z);
    return corner + Normalized(axes) * distance;
}

constexpr float kR = physics_test::kBallRadius;

class TriggerOverlap : public testing::TestWithParam<std::tuple<OverlapCase, bool>> {};

// Either side may be the trigger: a trigger box and a kinematic ball, or a trigger sphere (a bot's target) and a
// kinematic box body; Bullet then hands the pair over in the other order.
TEST_P(TriggerOverlap, MatchesTheBoxExactly) {
    const auto& [c, sphereIsTrigger] = GetParam();
    Scene s;
    s.physics.SetGravity(vec3::zero);
    // A turned box away from the origin makes a test done along world axes, or one that forgets
    // the offset, give wrong answers.
    const Quaternion turn = Euler({0, 30, 0});
    const Vector3 at(1, 2, 3);
    // Exactly one of the two colliders is the trigger, and the other one gets the kinematic body
    // below.
    GameObject& box = s.Box("box", at, {2 * kZoneHalf[0], 2 * kZoneHalf[1], 2 * kZoneHalf[2]}, !sphereIsTrigger);
    box.transform().SetRotation(turn);
    GameObject& sphere = s.world.CreateObject("sphere");
    // Turning and shifting the local point just like the box keeps its distance to the box, so the
    // expected result holds in world space.
    sphere.transform().SetPosition(at + turn * c.local);
    auto& collider = sphere.AddComponent<SphereCollider>();
    collider.SetRadius(kR);
    collider.SetTrigger(sphereIsTrigger);
    (sphereIsTrigger ? box : sphere).AddComponent<Rigidbody>().SetKinematic(true);
    auto& heard = box.AddComponent<Recorder>();
    // One step is enough, as nothing moves: there is no gravity and the body is kinematic.
    s.world.Step(Time::fixedDeltaTime);
    EXPECT_EQ(heard.Count('E'), c.overlaps ? 1 : 0) << c.what;
}

// The near misses lie 0.003 inside or outside the distance at which sphere and box touch, so a
// rounded or padded box would fail them. Seven places times two trigger sides give 14 tests.
INSTANTIATE_TEST_SUITE_P(
    Triggers, TriggerOverlap,
    testing::Combine(testing::Values(OverlapCase{"centre inside", {0.1f, 0, -0.2f}, true},
                                     OverlapCase{"face, just reaching in", {kZoneHalf[0] + kR - 0.003f, 0, 0}, true},
                                     OverlapCase{"face, just apart", {kZoneHalf[0] + kR + 0.003f, 0, 0}, false},
                                     OverlapCase{"under the bottom face", {0, -kZoneHalf[1] - kR + 0.003f, 0.5f}, true},
                                     OverlapCase{"edge, just reaching in", FromCorner({1, 1, 0}, kR - 0.003f), true},
                                     OverlapCase{"corner, just reaching in", FromCorner({1, -1, 1}, kR - 0.003f), true},
                                     OverlapCase{"corner, just apart", FromCorner({-1, 1, -1}, kR + 0.003f), false}),
                     testing::Bool()),
    [](const auto& info) {
        std::string name;
        bool upper = true;
        for (char ch : std::string(std::get<0>(info.param).what)) {
            // GoogleTest wants plain, unique names, so other characters are dropped and the next
            // letter is raised: "face, just apart" becomes FaceJustApart, and the suffix tells the
            // two trigger sides apart. The cast is needed because isalnum is undefined for
            // negative values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                upper = true;
                continue;
            }
            name += upper ? char(std::toupper(static_cast<unsigned char>(ch))) : ch;
            upper = false;
        }
        return name + (std::get<1>(info.param) ? "TriggerSphere" : "TriggerBox");
    });

// A kinematic element is heard by the triggers it crosses but has no solid pairs with static colliders, so a
// platform sliding through a wall costs nothing and reports nothing.
TEST(Triggers, AKinematicPlatformIsHeardByTriggersButMeetsNoStaticSolid) {
    Scene s;
    auto& zone = s.Box("zone", {0, 0, 0}, {1, 1, 1}, true).AddComponent<Recorder>();
    // The wall stands inside the zone, so the platform must pass through it while the zone is
    // hearing stays.
    auto& wall = s.Box("wall", {0, 0, 0}, {0.2f, 1, 1}).AddComponent<Recorder>();
    GameObject& platform = s.Box("platform", {-2, 0, 0}, {0.5f, 0.2f, 0.5f});
    platform.AddComponent<Rigidbody>().SetKinematic(true);
    auto& heard = platform.AddComponent<Recorder>();
    for (int i = 1; i <= 50; ++i) {
        platform.transform().SetPosition({-2 + 4 * Time::fixedDeltaTime * float(i), 0, 0});
        s.world.Step(Time::fixedDeltaTime);
    }
    // Checks the name in each entry too, so the zone must not have heard the wall that stands in
    // it.
    ExpectOneCleanCrossing(zone, "platform");
    EXPECT_EQ(heard.Count('E'), 1);
    EXPECT_EQ(heard.Count('C'), 0);
    EXPECT_EQ(wall.Count('C'), 0) << "a kinematic body and a static solid have nothing to resolve";
}

// Switching a ball to kinematic drops its pairs with static solids; switching back must find them again.
TEST(Collisions, ABallMadeKinematicAndDynamicAgainStillRestsOnTheGround) {
    Scene s;
    s.Box("ground", {0, 0, 0}, {4, 1, 4}).AddComponent<Recorder>();
    auto& zone = s.Box("zone", {0, 1, 0}, {2, 2, 2}, true).AddComponent<Recorder>();
    // Starts at its resting height, so the first contact comes without a fall.
    GameObject& ball = s.Ball({0, 0.5f + kR, 0});
    auto& heard = ball.AddComponent<Recorder>();
    s.Run(0.5f);
    ASSERT_EQ(heard.Count('C'), 1);
    Body(ball).SetKinematic(true);
    s.Run(0.2f);
    Body(ball).SetKinematic(false);
    s.Run(1);
    EXPECT_NEAR(ball.transform().position().y, 0.5f + kR, 0.01f) << "the ball fell through the ground";
    EXPECT_EQ(heard.Count('C'), 2) << "the contact is new after the switch back";
    ASSERT_FALSE(zone.heard.empty());
    EXPECT_EQ(zone.heard.back().kind, 'S') << "still inside the trigger";
    // The last stay must belong to the newest step, which shows the zone still hears the ball
    // after both switches and not just before them.
    EXPECT_EQ(zone.heard.back().step, s.physics.stepCount());
}

}  // namespace

namespace {
// Hears only enters, through a class in between; the zone's other components define no physics callbacks.
struct EnterCounter : eng::Component {
    int enters = 0;
    void OnTriggerEnter(eng::Collider&) override { ++enters; }
};
struct DerivedCounter : EnterCounter {};
struct Silent : eng::Component {};

// PhasesOf gives a bit mask of the callbacks a type defines, worked out at compile time. An
// inherited override counts, as DerivedCounter shows, and a type without callbacks gives 0.
static_assert(eng::PhasesOf<Silent>() == 0);
static_assert(eng::PhasesOf<DerivedCounter>() == eng::Component::kTriggerEnter);
static_assert(eng::PhasesOf<Recorder>() == (eng::Component::kTriggerEnter | eng::Component::kTriggerStay |
                                            eng::Component::kTriggerExit | eng::Component::kCollisionEnter));

// The silent components sit before and between the listeners, so delivery has to skip them without
// stopping. First, middle and last listener are all checked.
TEST(Triggers, EveryComponentDefiningACallbackHearsItWhateverSitsBetween) {
    Scene s;
    s.physics.SetGravity(vec3::zero);
    GameObject& zone = s.Box("zone", {0, 0, 0}, {1, 1, 1}, true);
    zone.AddComponent<Silent>();
    auto& first = zone.AddComponent<DerivedCounter>();
    zone.AddComponent<Silent>();
    auto& all = zone.AddComponent<Recorder>();
    auto& last = zone.AddComponent<EnterCounter>();
    GameObject& ball = s.Ball({-2, 0, 0});
    Body(ball).SetVelocity({4, 0, 0});
    for (int i = 0; i < 60; ++i) s.world.Step(Time::fixedDeltaTime);
    EXPECT_EQ(first.enters, 1);
    EXPECT_EQ(last.enters, 1);
    ExpectOneCleanCrossing(all, "ball");
}
}  // namespace
