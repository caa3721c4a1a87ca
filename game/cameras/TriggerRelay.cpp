#include "game/cameras/TriggerRelay.h"

#include "engine/core/GameObject.h"

namespace golf {

void TriggerRelay::Attach(eng::GameObject& object, eng::Component& receiver) {
    for (TriggerRelay* r : object.GetComponents<TriggerRelay>())
        if (r->_receiver == &receiver) return;
    object.AddComponent<TriggerRelay>(&receiver);
}

// The receiver sits on an ancestor, so it outlives the relay unless destroyed on its own.
bool TriggerRelay::ReceiverLive() const { return _receiver && !_receiver->destroyed(); }

void TriggerRelay::OnTriggerEnter(eng::Collider& other) {
    if (ReceiverLive()) _receiver->OnTriggerEnter(other);
}
void TriggerRelay::OnTriggerStay(eng::Collider& other) {
    if (ReceiverLive()) _receiver->OnTriggerStay(other);
}
void TriggerRelay::OnTriggerExit(eng::Collider& other) {
    if (ReceiverLive()) _receiver->OnTriggerExit(other);
}

}  // namespace golf
