/*
 * Wires the smallest working rig by hand: the manager and the holder share one object, the manager
 * points to the holder, and the fake inputs supply the ball. Tests step it with their own frame
 * time and read the result from Yaw.
 */
#pragma once
// A world with a ball and a bare rig (CameraManager + CameraHolder), stepped at a fixed frame time.
#include "FakeRigInputs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cameras/CameraHolder.h"
#include "game/cameras/CameraManager.h"

namespace golf::test {

struct RigTestScene {
    eng::World world;
    FakeRigInputs inputs{world};
    eng::GameObject& ball;
    eng::GameObject& rigObject;
    CameraManager& manager;
    CameraHolder& holder;

    explicit RigTestScene(float repositionSpeed = 5)
        : ball(world.CreateObject("Ball")),
          rigObject(world.CreateObject("CameraRig")),
          manager(rigObject.AddComponent<CameraManager>()),
          holder(rigObject.AddComponentWith<CameraHolder>([&](auto& h) { h.repositionSpeed = repositionSpeed; })) {
        manager.cameraHolder = &holder;
        inputs.ball = &ball.transform();
        // The inputs member has already reset the engine input by now; installing earlier would
        // put that reset after it.
        eng::Input::Install(world);
    }

    void Frames(int count, float frameSeconds) {
        for (int i = 0; i < count; ++i) world.Step(frameSeconds);
    }
    float Yaw() const { return rigObject.transform().eulerAngles().y; }
};

}  // namespace golf::test
