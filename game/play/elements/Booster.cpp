/*
 * Pushes bodies that stay in the trigger; the axis is normalised so that boosterPower alone sets
 * the acceleration.
 */
#include "game/play/elements/Booster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace golf {

void Booster::OnTriggerStay(eng::Collider& other) {
    if (eng::Rigidbody* body = other.attachedRigidbody())
        body->AddForce(eng::Normalized(transform().forward()) * boosterPower, eng::ForceMode::Acceleration);
}

}  // namespace golf
