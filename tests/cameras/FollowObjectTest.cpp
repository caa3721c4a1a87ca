/*
 * Checks where a follower stands after a world step: at the target's position plus one offset
 * along the world axes and another along the target's own axes. Rotation is taken over only on
 * request, and then it is the target's local rotation. Without a target the follower keeps its
 * last position. The placing happens during the step, so a changed field shows no effect before
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cameras/FollowObject.h"

namespace {

struct FollowCase {
    const char* what;
    eng::Vector3 worldOffset;
    eng::Vector3 localOffset;
    float targetYaw;
    eng::Vector3 expected;  // with the target at (10, 0, 5)
};

TEST(FollowObject, PlacesItselfAtWorldAndTargetAxisOffsets) {
    // A yaw of 90 turns forward from +z to +x and right from +x to -z, so local z 4 leads to x =
    // 14 and local x 2 to z = 3. In the last case a yaw of 180 turns (0, 1, -2) into (0, 1, 2),
    // and the world offset adds 1 to y, which gives (10, 2, 7).
    const FollowCase cases[] = {
        {"no offset sits on the target", {0, 0, 0}, {0, 0, 0}, 0, {10, 0, 5}},
        {"world offset ignores the turn", {0, 2, -3}, {0, 0, 0}, 90, {10, 2, 2}},
        {"local z runs along the target's forward", {0, 0, 0}, {0, 0, 4}, 90, {14, 0, 5}},
        {"local x runs along the target's right", {0, 0, 0}, {2, 0, 0}, 90, {10, 0, 3}},
        {"both add up", {0, 1, 0}, {0, 1, -2}, 180, {10, 2, 7}},
    };
    for (const FollowCase& c : cases) {
        eng::World world;
        auto& target = world.CreateObject("target");
        auto& follower = world.CreateObject("follower").AddComponentWith<golf::FollowObject>([&](auto& f) {
            f.ObjectToFollow = &target.transform();
            f.WorldOffset = c.worldOffset;
            f.LocalOffset = c.localOffset;
        });
        // The target is posed after the follower was set up, so the expected place can only come
        // from the step that follows.
        target.transform().SetPositionAndRotation({10, 0, 5}, eng::Euler(0, c.targetYaw, 0));
        world.Step(1.0f / 60);
        EXPECT_NEAR(eng::Distance(follower.transform().position(), c.expected), 0, 1e-4f) << c.what;
        EXPECT_LT(eng::AngleBetween(follower.transform().rotation(), eng::QuatIdentity()), 1e-3f)
            << "rotation left alone unless asked";
    }
}

TEST(FollowObject, MatchRotationTakesTheTargetsLocalRotationAfterAllUpdates) {
    eng::World world;
    auto& parent = world.CreateObject("platform");
    parent.transform().SetRotation(eng::Euler(0, 30, 0));
    auto& target = world.CreateObject("target", &parent.transform());
    target.transform().SetLocalRotation(eng::Euler(0, 45, 0));
    auto& follower = world.CreateObject("follower").AddComponentWith<golf::FollowObject>([&](golf::FollowObject& f) {
        f.ObjectToFollow = &target.transform();
        f.MatchRotation = true;
    });
    world.Step(1.0f / 60);
    // The target's world yaw is 30 + 45 = 75 degrees. A follower that copied the world rotation
    // would be 30 degrees off.
    EXPECT_LT(eng::AngleBetween(follower.transform().rotation(), eng::Euler(0, 45, 0)), 1e-3f);
}

TEST(FollowObject, StaysPutWithoutOrAfterLosingItsTarget) {
    eng::World world;
    auto& target = world.CreateObject("target");
    target.transform().SetPosition({3, 0, 0});
    auto& follower = world.CreateObject("follower").AddComponent<golf::FollowObject>();
    follower.transform().SetPosition({1, 1, 1});
    world.Step(1.0f / 60);
    EXPECT_EQ(follower.transform().position(), eng::Vector3(1, 1, 1));
    follower.ObjectToFollow = &target.transform();
    world.Step(1.0f / 60);
    // Exact equality works here because both offsets are left at their defaults and the position
    // is taken over unchanged.
    EXPECT_EQ(follower.transform().position(), eng::Vector3(3, 0, 0));
    world.Destroy(&target);
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    // The field has to read null once the target is destroyed, so that the follower never uses a
    // dead object.
    EXPECT_EQ(follower.ObjectToFollow, nullptr);
    EXPECT_EQ(follower.transform().position(), eng::Vector3(3, 0, 0));
}

}  // namespace
