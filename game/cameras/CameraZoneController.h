#pragma once
// Singleton that switches the follow camera group on at a shot and off at a stop. The follow camera starts at the
// aim camera's pose, so the switch shows no jump. Camera zones below it end the follow view early through the
// "EnableFollowCam" notification. While a fast ball is inside a zone, that zone's own cameras are switched on
// ("EnteredZone") and watch the ball; they go off again when it leaves or dawdles ("ExitedZone") and at a stop.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class VirtualCamera;
}  // namespace eng

namespace golf {

class CameraZone;

class CameraZoneController : public eng::Component {
public:
    static CameraZoneController* Instance;

    eng::GameObject* m_FollowCameraGroup = nullptr;
    eng::VirtualCamera* m_FollowCamera = nullptr;
    eng::GameObject* m_AimCamera = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EnableFollowCam(bool isEnabled);
    void BallShot();
    void BallStopped();
    void EnteredZone(CameraZone& zone);
    void ExitedZone(CameraZone& zone);
};

}  // namespace golf
