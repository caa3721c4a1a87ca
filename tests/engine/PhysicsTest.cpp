/*
 * Checks how rigidbodies, colliders and queries behave when driven through the engine's own
 * interface. Each test builds its own scene, sets it up through components, then either advances
 * the world or queries it at once. Tests of a single step advance by exactly the fixed step, while
 * the longer ones run in frames of 1/60 s. Expected numbers follow from the 0.02 s step and from
 * box and ball sizes, so a change to either shifts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/engine/PhysicsScene.h"

namespace {
using namespace eng;
using physics_test::Body;
using physics_test::kBallLayer;
using physics_test::kOutOfBoundsLayer;
using physics_test::Scene;

// One way of pushing a body along x, with the speed it should gain. Force gives value × step ÷
// mass, so 57.5 × 0.02 ÷ 2 = 0.575. Acceleration leaves out the mass: 57.5 × 0.02 = 1.15. Impulse
// leaves out the step: 3 ÷ 2 = 1.5. VelocityChange leaves out both and gives 3.
struct ForceCase {
    ForceMode mode;
    float value;
    float mass;
    float expectedGain;
};

class ForceModes : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityOnceAtTheNextStep) {
    const ForceCase& c = GetParam();
    Scene s;
    s.physics.SetGravity(vec3::zero);
    GameObject& ball = s.Ball({0, 5, 0});
    Rigidbody& rb = Body(ball);
    rb.SetMass(c.mass);
    s.world.Step(Time::fixedDeltaTime);
    rb.AddForce({c.value, 0, 0}, c.mode);
    EXPECT_EQ(rb.velocity().x, 0.0f) << "applied only at the next step";
    s.world.Step(Time::fixedDeltaTime);
    EXPECT_NEAR(rb.velocity().x, c.expectedGain, 1e-5f);
    s.world.Step(Time::fixedDeltaTime);
    EXPECT_NEAR(rb.velocity().x, c.expectedGain, 1e-5f) << "a force acts for one step only";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ForceModes,
    testing::Values(ForceCase{ForceMode::Force, 57.5f, 1, 1.15f}, ForceCase{ForceMode::Force, 57.5f, 2, 0.575f},
                    ForceCase{ForceMode::Force, 350, 1, 7.0f}, ForceCase{ForceMode::Acceleration, 57.5f, 2, 1.15f},
                    ForceCase{ForceMode::Impulse, 3, 2, 1.5f}, ForceCase{ForceMode::VelocityChange, 3, 2, 3.0f}));

TEST(Rigidbody, FallsWithGravity) {
    Scene s;
    GameObject& ball = s.Ball({0, 100, 0});
    // Fifty steps of 0.02 s make one second, so the speed equals gravity's 9.81 and the fall is
    // about 4.9, just past the 4.8 asked for below.
    for (int i = 0; i < 50; ++i) s.world.Step(Time::fixedDeltaTime);
    EXPECT_NEAR(Body(ball).velocity().y, -9.81f, 1e-3f);
    EXPECT_LT(ball.transform().position().y, 100 - 4.8f);
}

TEST(Rigidbody, KinematicReadsZeroVelocityWhileMovingAndRestartsAtRest) {
    Scene s;
    GameObject& ball = s.Ball({0, 5, 0});
    Rigidbody& rb = Body(ball);
    rb.SetVelocity({3, 0, 0});
    rb.SetKinematic(true);
    EXPECT_EQ(rb.velocity(), vec3::zero);
    // Both calls are made while kinematic and must leave nothing behind; the check after the
    // release would show a leftover as speed along x.
    rb.SetVelocity({1, 1, 1});
    rb.AddForce({100, 0, 0});
    for (int i = 1; i <= 10; ++i) {
        // The target is an absolute position, not an offset, so ten steps of 0.1 end at x = 1.
        rb.MovePosition({0.1f * float(i), 5, 0});
        s.world.Step(Time::fixedDeltaTime);
        EXPECT_EQ(rb.velocity(), vec3::zero);
    }
    EXPECT_NEAR(ball.transform().position().x, 1.0f, 1e-5f);
    EXPECT_EQ(ball.transform().position().y, 5.0f) << "no gravity while kinematic";
    rb.SetKinematic(false);
    EXPECT_EQ(rb.velocity(), vec3::zero);
    s.world.Step(Time::fixedDeltaTime);
    EXPECT_EQ(rb.velocity().x, 0.0f) << "neither the old velocity nor forces added while kinematic survive";
    EXPECT_LT(rb.velocity().y, 0.0f);
}

TEST(Rigidbody, TeleportByTransformKeepsTheVelocity) {
    Scene s;
    s.physics.SetGravity(vec3::zero);
    GameObject& ball = s.Ball({0, 5, 0});
    Body(ball).SetVelocity({2, 0, 0});
    s.world.Step(Time::fixedDeltaTime);
    ball.transform().SetPosition({10, 1, 10});
    s.world.Step(Time::fixedDeltaTime);
    // One step of travel is counted from the new place: 10 + 2 × 0.02 = 10.04. A body still
    // simulated from its old place would end near x = 0.08.
    EXPECT_NEAR(ball.transform().position().x, 10 + 2 * Time::fixedDeltaTime, 1e-4f);
    EXPECT_NEAR(ball.transform().position().z, 10, 1e-5f);
    EXPECT_NEAR(Body(ball).velocity().x, 2, 1e-5f);
}

TEST(Collider, SphereBoundsFollowRadiusScaleAndCenter) {
    Scene s;
    GameObject& o = s.world.CreateObject("sphere");
    o.transform().SetPosition({1, 2, 3});
    o.transform().SetLocalScale({1, 2, 0.5f});
    auto& sphere = o.AddComponent<SphereCollider>();
    sphere.SetRadius(0.11f);
    sphere.SetCenter({0, 0.5f, 0});
    Bounds b = sphere.bounds();
    EXPECT_NEAR(b.extents.y, 0.22f, 1e-6f);  // the largest scale component counts
    EXPECT_NEAR(b.extents.x, 0.22f, 1e-6f);
    EXPECT_NEAR(b.center.y, 3.0f, 1e-6f);  // centre offset scaled by 2
}

TEST(Collider, BoxBoundsEncloseTheRotatedBox) {
    Scene s;
    GameObject& o = s.Box("box", {0, 0, 0}, {2, 1, 1});
    // The quarter turn swaps the sides: the length of 2 now lies along z, giving half sizes of 0.5
    // in x and 1 in z.
    o.transform().SetRotation(Euler(0, 90, 0));
    Bounds b = o.GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-5f);
}

// One ray straight down through a stack of three objects, with the name of the first one it should
// report.
struct RayCase {
    const char* what;
    int mask;
    bool triggers;
    const char* expected;  // nullptr: no hit
};

class RaycastMasks : public testing::TestWithParam<RayCase> {};

TEST_P(RaycastMasks, HitOnlyTheLayersTheMaskHolds) {
    const RayCase& c = GetParam();
    Scene s;
    // From the top down the ray meets the trigger at y = 3.1, the ball at 2.11 and the ground at
    // 0.5. No step runs before the query, so the colliders must be found as soon as they are
    // created.
    s.Box("oob", {0, 3, 0}, {1, 0.2f, 1}, true, kOutOfBoundsLayer);
    Body(s.Ball({0, 2, 0})).SetKinematic(true);
    s.Box("ground", {0, 0, 0}, {4, 1, 4});
    RaycastHit hit;
    bool found = Physics::Raycast({0, 10, 0}, vec3::down, 100, c.mask, hit, c.triggers);
    if (!c.expected) {
        EXPECT_FALSE(found) << c.what;
        return;
    }
    ASSERT_TRUE(found) << c.what;
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected) << c.what;
    EXPECT_EQ(hit.transform, &hit.collider->transform());
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

// A layer is an index and a mask is a set of bits, so the index goes through Of before the
// complement is taken.
constexpr int kNotBall = ~LayerMask::Of(kBallLayer);
constexpr int kGroundCheck = ~(LayerMask::Of(kBallLayer) | LayerMask::Of(kOutOfBoundsLayer));

INSTANTIATE_TEST_SUITE_P(Physics, RaycastMasks,
                         testing::Values(RayCase{"everything, triggers too", LayerMask::Everything, true, "oob"},
                                         RayCase{"everything, no triggers", LayerMask::Everything, false, "ball"},
                                         RayCase{"all but Ball, triggers too", kNotBall, true, "oob"},
                                         RayCase{"all but Ball", kNotBall, false, "ground"},
                                         RayCase{"ground check", kGroundCheck, true, "ground"},
                                         RayCase{"Ball only", LayerMask::Of(kBallLayer), false, "ball"},
                                         RayCase{"Water only", LayerMask::Of(layers::Water), true, nullptr}));

TEST(Raycast, ReportsDistancePointAndBodyAndStopsAtMaxDistance) {
    Scene s;
    s.Box("ground", {0, 0, 0}, {4, 1, 4});
    GameObject& ball = s.Ball({1, 2, 0});
    Body(ball).SetKinematic(true);
    RaycastHit hit;
    // The direction has length 2, yet the distance must come out in world units: 10 - 0.5 = 9.5.
    // The ray below with a limit of 9.4 stops just short of the same surface.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -2, 0}, 100, LayerMask::Everything, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, vec3::down, 9.4f, LayerMask::Everything, hit));
    ASSERT_TRUE(Physics::Raycast({1, 10, 0}, vec3::down, 100, LayerMask::Everything, hit));
    EXPECT_EQ(hit.rigidbody, &Body(ball));
    // Hits are expected nearest first: the ball's top at y = 2.11, then the ground at 0.5.
    auto all = Physics::RaycastAll({1, 10, 0}, vec3::down, 100, LayerMask::Everything);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "ball");
    EXPECT_EQ(all[1].collider->gameObject().name(), "ground");
}

TEST(Raycast, MeetsSmallBoxesExactlyFromFarAway) {
    struct Case {
        float size, from;
    };
    // The cases pair small boxes with distant starts, where rounding would show most, and end with
    // a start only 0.3 above the box.
    for (Case c : {Case{0.2f, 5}, Case{0.4f, 100}, Case{1, 1000}, Case{0.4f, 0.5f}}) {
        Scene s;
        s.Box("box", {0, 0, 0}, Vector3(c.size));
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, c.from, 0}, vec3::down, 2000, LayerMask::Everything, hit)) << c.from;
        EXPECT_NEAR(hit.point.y, c.size / 2, 1e-4f) << c.size << " from " << c.from;
        EXPECT_NEAR(hit.distance, c.from - c.size / 2, 1e-3f);
        EXPECT_NEAR(Physics::RaycastAll({0, c.from, 0}, vec3::down, 2000).at(0).point.y, c.size / 2, 1e-4f);
    }
}

TEST(Physics, OverlapSphereFindsTouchingColliders) {
    Scene s;
    s.Box("near", {0, 0, 0}, {1, 1, 1});
    s.Box("far", {5, 0, 0}, {1, 1, 1});
    s.Box("zone", {0, 0, 1}, {1, 1, 1}, true);
    // The sphere spans z from 0.2 to 1.2. It overlaps the near box, which ends at 0.5, and the
    // zone, which begins there, but the zone is a trigger and counts only when asked for.
    auto found = Physics::OverlapSphere({0, 0, 0.7f}, 0.5f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().name(), "near");
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0.7f}, 0.5f, LayerMask::Everything, true).size(), 2u);
}

TEST(Physics, LayersSetToIgnoreEachOtherDoNotCollide) {
    Scene s;
    s.physics.IgnoreLayerCollision(kBallLayer, layers::Water);
    s.Box("water", {0, 0, 0}, {4, 1, 4}, false, layers::Water);
    GameObject& ball = s.Ball({0, 1, 0});
    s.Run(1);
    // A second of free fall takes the ball from 1 to about -3.9; resting on the box it would stay
    // near 0.61.
    EXPECT_LT(ball.transform().position().y, -1.0f);
    s.physics.IgnoreLayerCollision(kBallLayer, layers::Water, false);
    EXPECT_FALSE(s.physics.GetIgnoreLayerCollision(layers::Water, kBallLayer));
}

// Layers and scale change without telling the physics; both must still reach Bullet after the world has settled.
TEST(Physics, ALayerOrScaleChangedAfterSettlingIsTakenUp) {
    // Both rounds begin with a floor that cannot catch the ball: one is on an ignored layer, the
    // other is shrunk to 0.04 across while the ball falls at x = 1.
    for (bool byLayer : {true, false}) {
        Scene s;
        s.physics.IgnoreLayerCollision(kBallLayer, layers::Water);
        GameObject& floor = s.Box("floor", {0, 0, 0}, {4, 1, 4}, false, byLayer ? layers::Water : layers::Default);
        if (!byLayer) floor.transform().SetLocalScale({0.01f, 1, 0.01f});  // too small to catch the ball
        GameObject& ball = s.Ball({1, 3, 1});
        // The ball drops about 0.8 from y = 3, so it is still well clear when the floor changes.
        // The check that follows guards this, since a ball already past the floor would prove
        // nothing.
        s.Run(0.4f);  // falling, still above the floor
        ASSERT_GT(ball.transform().position().y, 1.5f);
        if (byLayer)
            floor.SetLayer(layers::Default);
        else
            floor.transform().SetLocalScale({1, 1, 1});
        s.Run(1.5f);
        EXPECT_NEAR(ball.transform().position().y, 0.5f + physics_test::kBallRadius, 0.05f)
            << (byLayer ? "layer" : "scale");
    }
}

// More touching pairs than Bullet's pools are sized for: the rest come from the heap and play the same.
TEST(Physics, MorePairsThanThePoolsHoldAllRest) {
    Scene s;
    s.Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<GameObject*> balls;
    // Twenty columns and fifteen rows at a spacing of 1 keep balls 0.22 wide apart, so each
    // touches only the floor and there are 300 pairs.
    for (int i = 0; i < 300; ++i)
        balls.push_back(&s.Ball({float(i % 20) - 10, 0.3f, float(i / 20) - 8}, "ball" + std::to_string(i)));
    s.Run(1.5f);
    for (GameObject* ball : balls)
        EXPECT_NEAR(ball->transform().position().y, physics_test::kBallRadius, 0.01f) << ball->name();
}

TEST(Physics, SameInputsGiveTheSameResults) {
    // Each call builds and destroys its own scene and returns the position by value. The two
    // results are compared exactly, because even a rounding difference would mean the simulation
    // depends on something besides its inputs.
    auto run = [] {
        Scene s;
        s.Green(Mesh::Grid(10, 10, 20, 20));
        GameObject& ball = s.Ball({0, physics_test::kBallRadius, -3});
        s.Run(0.1f);
        Body(ball).AddForce({57, 0, 190});
        s.Run(3);
        return ball.transform().position();
    };
    Vector3 a = run(), b = run();
    EXPECT_EQ(a, b);
}

}  // namespace
