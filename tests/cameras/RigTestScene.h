#pragma once
// A world with a ball and a bare rig (CameraManager + CameraHolder), stepped at a fixed frame time.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cameras/CameraHolder.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/RigInputs.h"

namespace golf::test {

struct RigTestScene {
    eng::World world;
    eng::GameObject& ball;
    eng::GameObject& rigObject;
    CameraManager& manager;
    CameraHolder& holder;

    explicit RigTestScene(float repositionSpeed = 5)
        : ball(Reset(world).CreateObject("Ball")),
          rigObject(world.CreateObject("CameraRig")),
          manager(rigObject.AddComponent<CameraManager>()),
          holder(rigObject.AddComponentWith<CameraHolder>([&](CameraHolder& h) { h.repositionSpeed = repositionSpeed; })) {
        manager.cameraHolder = &holder;
        RigInputs::Stand::ball = &ball.transform();
    }
    ~RigTestScene() { RigInputs::Stand::Reset(); }

    void Frames(int count, float frameSeconds) {
        for (int i = 0; i < count; ++i) world.Step(frameSeconds);
    }
    float Yaw() const { return rigObject.transform().eulerAngles().y; }

private:
    static eng::World& Reset(eng::World& world) {
        RigInputs::Stand::Reset();
        return world;
    }
};

}  // namespace golf::test
