#pragma once
// A trigger volume that watches the player's ball inside it. A ball entering fast enough is remembered and
// announced with "EnteredZone"; once it has been slow for longer than MinSpeedTimeThreshold the zone sends
// "ExitedZone" and "EnableFollowCam" (false) up its parent chain, which ends the follow view.
// The trigger colliders live below ZoneCollidersRoot; the zone's own virtual cameras below ZoneCamerasRoot.
#include "engine/core/Component.h"

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

namespace golf {

class CameraZone : public eng::Component {
public:
    eng::Transform* ZoneCollidersRoot = nullptr;
    eng::Transform* ZoneCamerasRoot = nullptr;
    float EnterZoneSpeedMinThreshold = 3;  // squared speed
    float StayZoneSpeedMinThreshold = 1;   // squared speed
    float MinSpeedTimeThreshold = 1;       // seconds
    double m_ThresholdStartTime = 0;       // game time; double, so that 1.0 s of steps is not rounded past 1
    bool m_ThresholdTimerRunning = false;
    eng::Rigidbody* m_CurrentBallRB = nullptr;

    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    void EnableZoneCameras();
    void DisableZoneCameras();

private:
    float BallSqrSpeed() const;
};

}  // namespace golf
