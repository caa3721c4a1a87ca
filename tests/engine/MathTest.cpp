/*
 * Pins down the conventions of the math types and of transform parenting: which way angles turn,
 * in which order rotations combine, and how local poses become world poses. Expected values are
 * worked out by hand and compared within a tolerance, since the trigonometry and square roots
 * behind them are not exact.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace {

using namespace eng;

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Math, EulerTurnsForwardTheWayTheGameExpects) {
    struct Case {
        Vector3 euler;
        Vector3 forward;
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}},  // yaw right
        {{0, -90, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}},  // pitch down
        {{0, 0, 90}, {0, 0, 1}},   // roll keeps forward
        {{45, 90, 0}, {0.7071f, -0.7071f, 0}},
    };
    for (const auto& c : cases) ExpectNear(Euler(c.euler) * vec3::forward, c.forward);
}

TEST(Math, EulerAppliesZThenXThenY) {
    // In a quaternion product the rightmost factor turns a vector first, so this reads roll,
    // pitch, yaw from right to left.
    Quaternion composed = AngleAxis(30, vec3::up) * AngleAxis(20, vec3::right) * AngleAxis(10, vec3::forward);
    Quaternion euler = Euler(20, 30, 10);
    EXPECT_NEAR(AngleBetween(composed, euler), 0, 1e-3);
    ExpectNear(EulerAngles(euler), {20, 30, 10}, 1e-2f);
    // Angles come back from 0 upwards, so a pitch of -20 reads as 340.
    ExpectNear(EulerAngles(Euler(-20, 200, 0)), {340, 200, 0}, 1e-2f);
}

TEST(Math, LookRotationAndSlerp) {
    Quaternion q = LookRotation({1, 0, 0});
    ExpectNear(q * vec3::forward, {1, 0, 0});
    ExpectNear(q * vec3::up, {0, 1, 0});
    Quaternion straightDown = LookRotation({0, -1, 0});  // up parallel to forward still gives a rotation
    ExpectNear(straightDown * vec3::forward, {0, -1, 0});

    Quaternion half = Slerp(QuatIdentity(), Euler(0, 90, 0), 0.5f);
    ExpectNear(half * vec3::forward, {0.7071f, 0, 0.7071f});
    EXPECT_NEAR(AngleBetween(Slerp(QuatIdentity(), Euler(0, 90, 0), 2.0f), Euler(0, 90, 0)), 0, 1e-3);  // clamped
}

TEST(Math, PlaneAndRay) {
    Plane ground(vec3::up, {0, 2, 0});
    EXPECT_NEAR(ground.GetDistanceToPoint({5, 5, 5}), 3, 1e-5);
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 0}), enter));
    EXPECT_NEAR(enter, 8, 1e-5);
    // The direction has length 2 but counts as a unit vector: 10 - 8 = 2. Used at full length it
    // would give 10 - 16 = -6.
    ExpectNear(Ray({0, 10, 0}, {0, -2, 0}).GetPoint(enter), {0, 2, 0});
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));  // pointing away
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));  // parallel
}

TEST(Math, ParentedTransformsCompose) {
    World world;
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent.transform());
    parent.transform().SetLocalPosition({1, 0, 0});
    parent.transform().SetLocalRotation(Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 turns
    // it to (2, 0, 0), and the parent's position makes it (3, 0, 0).
    ExpectNear(child.transform().position(), {3, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});

    child.transform().SetPosition({1, 5, 0});
    ExpectNear(child.transform().position(), {1, 5, 0});
    child.transform().SetParent(nullptr);  // keeps its world pose
    ExpectNear(child.transform().position(), {1, 5, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
}

}  // namespace
