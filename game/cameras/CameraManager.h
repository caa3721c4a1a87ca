#pragma once
// Singleton on the rig object: feeds the turn input into the rig, remembers the rig's rotation at each shot and
// turns the rig on its own towards a point of interest while shouldRotate is set.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
}

namespace golf {

class CameraHolder;

class CameraManager : public eng::Component {
public:
    static CameraManager* Instance;

    CameraHolder* cameraHolder = nullptr;
    bool shouldRotate = false;
    bool IsCameraLocked = false;
    eng::GameObject* pointAtObject = nullptr;  // let go of when its object is destroyed
    int speedRotation = 4;
    eng::Quaternion rotationAtShot{1, 0, 0, 0};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void ResetShotCamera();
    void ResetCamera();
    void BallShot();
    // One frame of the automatic turn, also used by LateUpdate.
    void AutoTurn(float frameSeconds);

private:
    int _destroyListener = 0;
};

}  // namespace golf
