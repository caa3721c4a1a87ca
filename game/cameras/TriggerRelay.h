#pragma once
// Passes the trigger callbacks of the object it sits on to a component elsewhere, for volumes whose colliders are
// on child objects of the component that handles them.
#include "engine/core/Component.h"

namespace golf {

class TriggerRelay : public eng::Component {
public:
    explicit TriggerRelay(eng::Component* receiver = nullptr) : _receiver(receiver) {}
    // Adds a relay to `object` unless it already passes its callbacks to `receiver`.
    static void Attach(eng::GameObject& object, eng::Component& receiver);

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    bool ReceiverLive() const;
    eng::Component* _receiver;
};

}  // namespace golf
