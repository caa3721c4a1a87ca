/*
 * Pushes a ball once, as it enters, along the axis picked by myDirection. The axis is a constant
 * that the pad's own rotation does not change.
 */
#include "game/play/elements/ForwardBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace golf {

eng::Vector3 ForwardBooster::Axis(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Back:
            return eng::vec3::back;
        case MoveDirection::Left:
            return eng::vec3::left;
        case MoveDirection::Right:
            return eng::vec3::right;
        default:
            return eng::vec3::forward;
    }
}

void ForwardBooster::OnTriggerEnter(eng::Collider& other) {
    eng::Log::Info("The ball came through");
    // Matches part of the tag, so "ballbot" is pushed as well as "ball".
    if (other.gameObject().tag().find("ball") == std::string::npos) return;
    if (eng::Rigidbody* body = other.attachedRigidbody())
        body->AddForce(Axis(myDirection) * JumpSpeed, eng::ForceMode::Force);
}

}  // namespace golf
