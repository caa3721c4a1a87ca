#include "game/cameras/CameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/cameras/CameraHolder.h"
#include "game/cameras/RigInputs.h"

namespace golf {

CameraManager* CameraManager::Instance = nullptr;

void CameraManager::Awake() {
    Instance = this;
    cameraHolder = GetComponent<CameraHolder>();
    rotationAtShot = transform().rotation();
    // Match scenes destroy and rebuild the course every hole, and a turn may still be running towards part of it.
    _destroyListener = world().AddDestroyListener([this](eng::GameObject& object) {
        if (&object == pointAtObject) pointAtObject = nullptr;
    });
}

void CameraManager::OnEnable() {
    RigInputs::Of(world()).BallShot().Add(this, [this] { BallShot(); });
}
void CameraManager::OnDisable() { RigInputs::Of(world()).BallShot().Remove(this); }

void CameraManager::OnDestroy() {
    world().RemoveDestroyListener(_destroyListener);
    if (Instance == this) Instance = nullptr;
}

void CameraManager::Update() {
    if (cameraHolder) cameraHolder->rotationValue = IsCameraLocked ? 0.0f : RigInputs::Of(world()).TurnInput();
}

void CameraManager::LateUpdate() { AutoTurn(eng::Time::deltaTime); }

void CameraManager::AutoTurn(float frameSeconds) {
    if (!shouldRotate) return;
    if (RigInputs::PointerDown()) {
        shouldRotate = false;  // any touch hands the view back to the player
        return;
    }
    if (!pointAtObject) return;
    eng::Transform& rig = transform();
    // Forward points away from the target, so the view, which looks back along the rig, faces it.
    eng::Vector3 away = rig.position() - pointAtObject->transform().position();
    float yaw = eng::EulerAngles(eng::LookRotation(away)).y;
    rig.SetRotation(eng::Slerp(rig.rotation(), eng::Euler(0, yaw, 0), frameSeconds * float(speedRotation)));
}

void CameraManager::BallShot() { rotationAtShot = transform().rotation(); }

void CameraManager::ResetShotCamera() { transform().SetRotation(rotationAtShot); }

void CameraManager::ResetCamera() {
    if (cameraHolder) cameraHolder->ResetCamera();
}

}  // namespace golf
