/*
 * Decides which cameras are active from two sources: shot and stop events from RigInputs, and
 * messages from the camera zones, whose arguments are read from the world's ZoneNotice. A shot
 * places the follow camera and switches its group on. Zones can then add their own cameras or end
 * the follow view, and a stop switches both kinds off, which leaves the aim camera in view.
 */
#include "game/cameras/CameraZoneController.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cameras/CameraHolder.h"
#include "game/cameras/CameraZone.h"
#include "game/cameras/RigInputs.h"
#include "game/cameras/ZoneNotice.h"

namespace golf {

CameraZoneController* CameraZoneController::Instance = nullptr;

void CameraZoneController::Awake() {
    Instance = this;
    // The camera is looked up only together with the group. Whoever sets the group beforehand must
    // set m_FollowCamera too, or a shot switches the group on without placing its camera.
    if (!m_FollowCameraGroup) {
        if (eng::Transform* group = transform().Find("FollowCameraGroup")) {
            m_FollowCameraGroup = &group->gameObject();
            // The search includes inactive objects because the group is off until a shot.
            m_FollowCamera = m_FollowCameraGroup->GetComponentInChildren<eng::VirtualCamera>(true);
        }
    }
    if (!m_AimCamera) {
        if (auto* holder = world().FindObjectOfType<CameraHolder>())
            if (auto* aim = holder->gameObject().GetComponentInChildren<eng::VirtualCamera>(true))
                m_AimCamera = &aim->gameObject();
    }
    // The handlers take no arguments, so the flag and the zone are read from the notice while the
    // message is being handled.
    OnMessage("EnableFollowCam", [this] { EnableFollowCam(ZoneNotice::Of(world()).flag); });
    OnMessage("EnteredZone", [this] {
        if (CameraZone* zone = ZoneNotice::Of(world()).zone) EnteredZone(*zone);
    });
    OnMessage("ExitedZone", [this] {
        if (CameraZone* zone = ZoneNotice::Of(world()).zone) ExitedZone(*zone);
    });
}

void CameraZoneController::OnEnable() {
    // The listener is registered under this pointer, and OnDisable needs the same key to remove
    // it.
    RigInputs::Of(world()).BallShot().Add(this, [this] { BallShot(); });
    RigInputs::Of(world()).BallStopped().Add(this, [this] { BallStopped(); });
}

void CameraZoneController::OnDisable() {
    RigInputs::Of(world()).BallShot().Remove(this);
    RigInputs::Of(world()).BallStopped().Remove(this);
}

void CameraZoneController::OnDestroy() {
    // If a newer controller has already taken over Instance, it is left in place.
    if (Instance == this) Instance = nullptr;
}

void CameraZoneController::EnableFollowCam(bool isEnabled) {
    if (m_FollowCameraGroup) m_FollowCameraGroup->SetActive(isEnabled);
}

void CameraZoneController::BallShot() {
    if (m_FollowCamera && m_AimCamera) {
        eng::Transform& aim = m_AimCamera->transform();
        // The pose comes first and the group is activated last: the kept offset depends on this
        // pose, and activating earlier would show the camera at its old place.
        m_FollowCamera->transform().SetPositionAndRotation(aim.position(), aim.rotation());
        // Watch the ball of this scene, whichever it is; the offset kept is the one from the aim pose.
        if (eng::Transform* ball = RigInputs::Of(world()).PlayerBall()) {
            m_FollowCamera->SetFollow(ball);
            m_FollowCamera->SetLookAt(ball);
        }
    }
    EnableFollowCam(true);
}

void CameraZoneController::BallStopped() {
    EnableFollowCam(false);
    // A zone camera outranks the aim camera: none may stay on once the ball rests.
    for (CameraZone* zone : gameObject().GetComponentsInChildren<CameraZone>()) zone->DisableZoneCameras();
}

void CameraZoneController::EnteredZone(CameraZone& zone) {
    // Aimed before they are switched on, so the zone's cameras come up already watching the ball.
    if (zone.ZoneCamerasRoot)
        for (auto* camera : zone.ZoneCamerasRoot->gameObject().GetComponentsInChildren<eng::VirtualCamera>(true))
            camera->SetLookAt(RigInputs::Of(world()).PlayerBall());
    zone.EnableZoneCameras();
}

void CameraZoneController::ExitedZone(CameraZone& zone) { zone.DisableZoneCameras(); }

}  // namespace golf
