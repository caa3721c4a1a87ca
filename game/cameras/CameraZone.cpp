#include "game/cameras/CameraZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/TriggerRelay.h"
#include "game/cameras/ZoneNotice.h"

namespace golf {
namespace {
bool IsBall(eng::Collider& other) { return other.gameObject().CompareTag("ball"); }
// Trigger callbacks run inside the physics step, whose own clock is the step's time.
double GameTime() { return eng::Time::inFixedTimeStep ? eng::Time::fixedTime : eng::Time::time; }
}  // namespace

void CameraZone::Awake() {
    if (!ZoneCollidersRoot) ZoneCollidersRoot = transform().Find("ZoneColliders");
    if (!ZoneCamerasRoot) ZoneCamerasRoot = transform().Find("ZoneCameras");
    // Zone cameras are live only while a ball is inside (see CameraZoneController).
    if (ZoneCamerasRoot) ZoneCamerasRoot->gameObject().SetActive(false);
    // The colliders sit on objects of their own; their trigger callbacks are passed on to this zone.
    if (ZoneCollidersRoot)
        for (eng::Collider* c : ZoneCollidersRoot->gameObject().GetComponentsInChildren<eng::Collider>(true))
            if (&c->gameObject() != &gameObject()) TriggerRelay::Attach(c->gameObject(), *this);
}

float CameraZone::BallSqrSpeed() const { return eng::SqrMagnitude(m_CurrentBallRB->velocity()); }

void CameraZone::OnTriggerEnter(eng::Collider& other) {
    if (!IsBall(other)) return;
    m_CurrentBallRB = other.attachedRigidbody();
    if (!m_CurrentBallRB) return;
    if (BallSqrSpeed() < EnterZoneSpeedMinThreshold) {
        m_CurrentBallRB = nullptr;  // a slow ball does not count as entering
        return;
    }
    ZoneNotice::Send(gameObject(), "EnteredZone", this);
}

void CameraZone::OnTriggerStay(eng::Collider& other) {
    if (!IsBall(other) || !m_CurrentBallRB) return;
    if (BallSqrSpeed() >= StayZoneSpeedMinThreshold) {
        m_ThresholdTimerRunning = false;
    } else if (!m_ThresholdTimerRunning) {
        m_ThresholdTimerRunning = true;
        m_ThresholdStartTime = GameTime();
    } else if (GameTime() - m_ThresholdStartTime > MinSpeedTimeThreshold) {
        m_CurrentBallRB = nullptr;
        ZoneNotice::Send(gameObject(), "ExitedZone", this);
        ZoneNotice::Send(gameObject(), "EnableFollowCam", this, false);
    }
}

void CameraZone::OnTriggerExit(eng::Collider& other) {
    if (!IsBall(other)) return;
    m_CurrentBallRB = nullptr;
    ZoneNotice::Send(gameObject(), "ExitedZone", this);
}

void CameraZone::EnableZoneCameras() {
    if (ZoneCamerasRoot) ZoneCamerasRoot->gameObject().SetActive(true);
}

void CameraZone::DisableZoneCameras() {
    if (ZoneCamerasRoot) ZoneCamerasRoot->gameObject().SetActive(false);
}

}  // namespace golf
