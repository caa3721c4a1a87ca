#pragma once
// Moves the player's ball to the exit, keeping its velocity. Bots roll on through.
#include "engine/core/Component.h"

namespace eng {
class Transform;
}

namespace golf {

class Teleporter : public eng::Component {
public:
    eng::Transform* Teleporter_Out = nullptr;

    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace golf
