#include <gtest/gtest.h>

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
            EXPECT_EQ(h.step, enter + stays) << "one stay per step";
        }
    }
    EXPECT_GT(stays, 5);
    EXPECT_EQ(exit, enter + stays + 1);
}

enum class Mover { DynamicBall, KinematicBall, StaticCollider };

struct CrossingCase {
    const char* what;
    Mover mover;
    bool expectEvents;
};

class TriggerCrossing : public testing::TestWithParam<CrossingCase> {};

TEST_P(TriggerCrossing, EntersStaysAndExitsOncePerCrossing) {
    const CrossingCase& c = GetParam();
    Scene s;
    s.physics.SetGravity(vec3::zero);
    GameObject& zone = s.Box("zone", {0, 0, 0}, {1, 1, 1}, true);
    auto& zoneHeard = zone.AddComponent<Recorder>();
    GameObject& ball = s.Ball({-2, 0, 0});
    auto& ballHeard = ball.AddComponent<Recorder>();
    Rigidbody& rb = Body(ball);
    if (c.mover == Mover::DynamicBall) rb.SetVelocity({4, 0, 0});
    if (c.mover == Mover::KinematicBall) rb.SetKinematic(true);
    if (c.mover == Mover::StaticCollider) ball.DestroyComponent(&rb);
    for (int i = 1; i <= 60; ++i) {
        if (c.mover != Mover::DynamicBall)
            ball.transform().SetPosition({-2 + 4 * Time::fixedDeltaTime * float(i), 0, 0});
        s.world.Step(Time::fixedDeltaTime);
    }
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
    for (int crossing = 1; crossing <= 3; ++crossing) {
        for (int i = 0; i < 50; ++i) s.world.Step(Time::fixedDeltaTime);
        EXPECT_EQ(heard.Count('E'), crossing);
        EXPECT_EQ(heard.Count('X'), crossing);
        Body(ball).SetVelocity(-Body(ball).velocity());
    }
}

enum class Leave { Destroy, DisableCollider, DeactivateObject, MakeSolid };

class TriggerLeaving : public testing::TestWithParam<Leave> {};

TEST_P(TriggerLeaving, ABallThatVanishesInsideExitsOnce) {
    Scene s;
    s.physics.SetGravity(vec3::zero);
    GameObject& zone = s.Box("zone", {0, 0, 0}, {1, 1, 1}, true);
    auto& heard = zone.AddComponent<Recorder>();
    GameObject& ball = s.Ball({0, 0, 0});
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
            zone.GetComponent<BoxCollider>()->SetTrigger(false);
            break;
    }
    s.Run(0.2f);
    EXPECT_EQ(heard.Count('X'), 1);
    EXPECT_EQ(heard.Count('E'), 1);
    EXPECT_EQ(heard.heard[0].kind, 'E');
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
    EXPECT_EQ(heard.Count('E'), 2);
    EXPECT_EQ(heard.Count('X'), 1);
}

// A cup that swallows what enters, at once, from inside the callback.
struct Swallower : Component {
    int swallowed = 0;
    void OnTriggerEnter(Collider& other) override {
        ++swallowed;
        world().DestroyImmediate(&other.gameObject());
    }
};

TEST(Triggers, ACallbackMayDestroyTheOtherBodyAtOnce) {
    Scene s;
    GameObject& cup = s.Box("cup", {0, 0, 0}, {1, 1, 1}, true);
    auto& swallower = cup.AddComponent<Swallower>();
    auto& heard = cup.AddComponent<Recorder>();
    s.Ball({0.2f, 0, 0}, "one").AddComponent<Recorder>();
    s.Ball({-0.2f, 0, 0}, "two").AddComponent<Recorder>();
    s.Run(0.2f);
    EXPECT_EQ(swallower.swallowed, 2);
    EXPECT_EQ(s.world.FindWithTag("ball"), nullptr);
    EXPECT_EQ(heard.Count('S'), 0);
}

TEST(Collisions, ABallLandingOnTheGroundEntersOnce) {
    Scene s;
    auto& ground = s.Box("ground", {0, 0, 0}, {4, 1, 4}).AddComponent<Recorder>();
    GameObject& ball = s.Ball({0, 1, 0});
    auto& heard = ball.AddComponent<Recorder>();
    s.Run(2);
    EXPECT_NEAR(ball.transform().position().y, 0.5f + physics_test::kBallRadius, 0.01f);
    EXPECT_EQ(heard.Count('C'), 1);
    EXPECT_EQ(ground.Count('C'), 1);
    EXPECT_EQ(heard.Count('E'), 0);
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

static_assert(eng::PhasesOf<Silent>() == 0);
static_assert(eng::PhasesOf<DerivedCounter>() == eng::Component::kTriggerEnter);
static_assert(eng::PhasesOf<Recorder>() == (eng::Component::kTriggerEnter | eng::Component::kTriggerStay |
                                            eng::Component::kTriggerExit | eng::Component::kCollisionEnter));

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
