/*
 * Checks bodies whose colliders sit on child objects, then drag and frozen rotation on a single
 * ball. MakeDumbbell builds the compound body inside a Scene, and the tests judge it by letting it
 * fall, casting rays at it and removing its Rigidbody. Body(object) fetches the Rigidbody again at
 * each use, so it is valid only while the object has one.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/PhysicsScene.h"

namespace {
using namespace eng;
using physics_test::Body;
using physics_test::Scene;

// A body whose two boxes sit on child objects, 1 unit either side of its origin.
struct Dumbbell {
    // These refer to objects that the scene's world owns, so a Dumbbell must not outlive its
    // Scene.
    GameObject& root;
    BoxCollider& left;
    BoxCollider& right;
};

Dumbbell MakeDumbbell(Scene& s, const Vector3& at) {
    GameObject& root = s.world.CreateObject("dumbbell");
    root.transform().SetPosition(at);
    root.AddComponent<Rigidbody>();
    // Each child gets a collider but no body of its own; it has to find the root's through the
    // parent link. At x = 1 and 0.4 wide, a box spans 0.8 to 1.2.
    auto box = [&](const char* name, float x) -> BoxCollider& {
        GameObject& child = s.world.CreateObject(name, &root.transform());
        child.transform().SetLocalPosition({x, 0, 0});
        auto& c = child.AddComponent<BoxCollider>();
        c.SetSize({0.4f, 0.4f, 0.4f});
        return c;
    };
    BoxCollider& left = box("left", -1);
    BoxCollider& right = box("right", 1);
    return {root, left, right};
}

TEST(Compound, ChildCollidersMoveWithTheirBodyAndRestOnTheGround) {
    Scene s;
    s.Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    Dumbbell d = MakeDumbbell(s, {0, 2, 0});
    EXPECT_EQ(d.left.attachedRigidbody(), &Body(d.root));
    s.Run(3);
    // The ground's top is at -0.5 + 0.5 = 0 and a box is 0.4 high, so the root comes to rest at
    // half of that, 0.2.
    EXPECT_NEAR(d.root.transform().position().y, 0.2f, 0.02f) << "both boxes rest on the ground";
    EXPECT_NEAR(d.left.transform().position().y, 0.2f, 0.02f);
    EXPECT_NEAR(d.right.transform().position().x, 1.0f, 0.02f);
}

TEST(Compound, RayCastsNameTheChildColliderAndTheBody) {
    Scene s;
    Dumbbell d = MakeDumbbell(s, {0, 2, 0});
    Body(d.root).SetKinematic(true);
    for (float x : {-1.0f, 1.0f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 10, 0}, vec3::down, 100, LayerMask::Everything, hit));
        EXPECT_EQ(hit.collider, x < 0 ? &d.left : &d.right);
        EXPECT_EQ(hit.rigidbody, &Body(d.root));
        // The box centre is at 2 and its half height is 0.2, so a ray from above meets it at 2.2.
        EXPECT_NEAR(hit.point.y, 2.2f, 1e-4f);
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, vec3::down, 100, LayerMask::Everything, hit)) << "nothing between";
}

TEST(Compound, RemovingTheBodyLeavesItsCollidersStatic) {
    Scene s;
    Dumbbell d = MakeDumbbell(s, {0, 2, 0});
    s.Run(0.1f);
    d.root.DestroyComponent(&Body(d.root));
    // Read after the body is gone: half a second of stepping must not move the object, while the
    // ray below must still find its collider.
    float y = d.root.transform().position().y;
    s.Run(0.5f);
    EXPECT_EQ(d.root.transform().position().y, y);
    EXPECT_EQ(d.left.attachedRigidbody(), nullptr);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({-1, 10, 0}, vec3::down, 100, LayerMask::Everything, hit));
}

TEST(Rigidbody, DragSlowsByItsRateEachStep) {
    Scene s;
    s.physics.SetGravity(vec3::zero);
    GameObject& ball = s.Ball({0, 0, 0});
    Body(ball).SetDrag(1);
    Body(ball).SetAngularDrag(0);
    Body(ball).SetVelocity({2, 0, 0});
    for (int i = 0; i < 50; ++i) s.world.Step(Time::fixedDeltaTime);
    // Each step keeps 1 - 0.02 of the speed, for drag 1 and a fixed step of 0.02 s, so 50 steps
    // leave 2 * 0.98^50, about 0.73. Gravity is off so that drag alone acts.
    EXPECT_NEAR(Body(ball).velocity().x, 2 * std::pow(1 - 0.02f, 50.0f), 1e-3f);
}

TEST(Rigidbody, FrozenRotationKeepsABallFromRolling) {
    Scene s;
    s.Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& ball = s.Ball({0, physics_test::kBallRadius, 0});
    Body(ball).SetConstraints(constraints::FreezeRotation);
    Body(ball).SetVelocity({1, 0, 0});
    s.Run(0.5f);
    // Exact comparison on purpose: contact with the ground must add no spin at all, not merely a
    // little.
    EXPECT_EQ(Body(ball).angularVelocity(), vec3::zero);
    EXPECT_EQ(ball.transform().rotation(), QuatIdentity());
}

}  // namespace
