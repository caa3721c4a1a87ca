/*
 * Gives the player's ball the exit's position and rotation; with no exit wired, nothing happens.
 */
#include "game/play/elements/Teleporter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace golf {

void Teleporter::OnTriggerEnter(eng::Collider& other) {
    if (!Teleporter_Out || other.gameObject().tag() != "ball") return;
    const eng::Vector3 p = Teleporter_Out->position();
    const eng::Quaternion q = Teleporter_Out->rotation();
    // A ball with a rigidbody is moved through it and its velocity is left alone; the transform is
    // the fallback.
    if (eng::Rigidbody* body = other.attachedRigidbody()) {
        body->SetPosition(p);
        body->SetRotation(q);
    } else {
        other.transform().SetPositionAndRotation(p, q);
    }
}

}  // namespace golf
