/*
 * Checks two small camera components on objects put together by hand, without the rig. One passes
 * a target to a virtual camera as both its follow and look-at object, and the camera takes up its
 * pose in the next world step. The other switches a separate camera object on and off, and the
 * brain then goes to the active camera with the higher priority.
 */
#include <gtest/gtest.h>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cameras/BirdsEyeControl.h"
#include "game/cameras/CameraTargetControl.h"

namespace {

constexpr float kFrame = 1.0f / 60;

TEST(CameraTargetControl, SetTargetPointsFollowAndLookAtAtTheTarget) {
    eng::World world;
    auto& loser = world.CreateObject("LoserCam");
    auto& camera = loser.AddComponentWith<eng::VirtualCamera>([](eng::VirtualCamera& c) {
        c.followOffset = {0, 2, -3};
    });
    auto& control = loser.AddComponentWith<golf::CameraTargetControl>(
        [&](golf::CameraTargetControl& c) { c.VirtualCameraBase = &camera; });
    auto& bot = world.CreateObject("bot_1");
    bot.transform().SetPosition({7, 0, 7});
    control.SetTarget(&bot.transform());
    EXPECT_EQ(camera.follow(), &bot.transform());
    EXPECT_EQ(camera.lookAt(), &bot.transform());
    world.Step(kFrame);
    // The unturned bot at (7, 0, 7) plus the follow offset (0, 2, -3) gives (7, 2, 4), and the
    // camera has to be there after a single step.
    EXPECT_NEAR(eng::Distance(loser.transform().position(), eng::Vector3(7, 2, 4)), 0, 1e-4f);
    eng::Vector3 toBot = eng::Normalized(bot.transform().position() - loser.transform().position());
    EXPECT_GT(glm::dot(loser.transform().forward(), toBot), 0.9999f);
}

TEST(CameraTargetControl, WithoutACameraSetTargetDoesNothing) {
    eng::World world;
    auto& control = world.CreateObject("LoserCam").AddComponent<golf::CameraTargetControl>();
    auto& bot = world.CreateObject("bot_1");
    control.SetTarget(&bot.transform());
    // SetTarget has to get past the null camera without a crash, and must not fill the field by
    // itself.
    EXPECT_EQ(control.VirtualCameraBase, nullptr);
}

TEST(BirdsEyeControl, ActivateBirdSwitchesItsCameraInAndOut) {
    eng::World world;
    auto& aim = world.CreateObject("AimCamera").AddComponentWith<eng::VirtualCamera>([](auto& c) { c.priority = 10; });
    auto& holder = world.CreateObject("BirdsEyeCam");
    auto& birdObject = world.CreateObject("BirdsEyeCamera", &holder.transform());
    auto& bird = birdObject.AddComponentWith<eng::VirtualCamera>([](auto& c) { c.priority = 30; });
    birdObject.SetActive(false);
    auto& control = holder.AddComponent<golf::BirdsEyeControl>(&birdObject);
    auto& brain = eng::CameraBrain::Of(world);
    // The repeated true checks that asking for the state already in force changes nothing. With
    // the bird camera off, the aim camera with priority 10 is the one left to show.
    const bool states[] = {true, false, true, true, false};
    for (bool state : states) {
        control.ActivateBird(state);
        world.Step(kFrame);
        EXPECT_EQ(birdObject.activeSelf(), state);
        EXPECT_EQ(brain.LiveCamera(), state ? &bird : &aim);
    }
}

}  // namespace
