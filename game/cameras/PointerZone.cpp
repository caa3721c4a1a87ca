/*
 * Starts the camera manager's automatic turn when a ball enters; AutoTurn then carries it on each
 * frame until a touch ends it.
 */
#include "game/cameras/PointerZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/RigInputs.h"

namespace golf {

// Read only on enabling, so a changed setting takes effect the next time the zone is enabled.
void PointerZone::OnEnable() { _cameraSwitch = RigInputs::CinemaVal() == 1; }

void PointerZone::OnTriggerEnter(eng::Collider& other) {
    if (!_cameraSwitch || !other.gameObject().CompareTag("ball")) return;
    eng::Rigidbody* body = other.attachedRigidbody();
    CameraManager* manager = CameraManager::Instance;
    // A kinematic ball is being held or placed rather than rolling under physics, so it starts no
    // turn.
    if (!body || body->isKinematic() || !manager) return;
    // At 3, a frame of 0.02 s turns the rig through 6 % of the remaining angle.
    manager->speedRotation = 3;
    eng::GameObject* target = pointAt;
    if (isCup) {
        target = RigInputs::Of(world()).Cup();
        if (!target) return;
    }
    manager->pointAtObject = target;
    manager->shouldRotate = true;
}

}  // namespace golf
