#pragma once
// A jump pad: launches an entering ball upwards and a little forwards; a bot's ball gets 1.25 times the lift.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace golf {

class JumpBooster : public eng::Component {
public:
    static constexpr float kBotLift = 1.25f;

    float JumpSpeed = 700;

    // The force for a ball with this tag; zero for anything else.
    eng::Vector3 ForceFor(std::string_view tag) const;
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace golf
