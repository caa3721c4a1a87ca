/*
 * Picks a launch force by the entering object's tag and applies it to its attached rigidbody, if
 * there is one.
 */
#include "game/play/elements/JumpBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace golf {

eng::Vector3 JumpBooster::ForceFor(std::string_view tag) const {
    if (tag == "ball") return eng::vec3::forward + eng::vec3::up * JumpSpeed;
    // With JumpSpeed 700 a bot gets 875 upwards against the player's 700; the forward part is 1
    // for both.
    if (tag == "ballbot") return eng::vec3::forward + eng::vec3::up * (JumpSpeed * kBotLift);
    return eng::vec3::zero;
}

void JumpBooster::OnTriggerEnter(eng::Collider& other) {
    eng::Log::Info("The ball came through");
    const std::string& tag = other.gameObject().tag();
    if (tag != "ball" && tag != "ballbot") return;
    if (eng::Rigidbody* body = other.attachedRigidbody()) body->AddForce(ForceFor(tag), eng::ForceMode::Force);
}

}  // namespace golf
