#pragma once
// A direction booster: one push along a world axis for every ball (the player's and the bots') that enters.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace golf {

class ForwardBooster : public eng::Component {
public:
    enum class MoveDirection { Forward = 0, Back = 1, Left = 2, Right = 3 };

    float JumpSpeed = 700;
    MoveDirection myDirection = MoveDirection::Forward;

    static eng::Vector3 Axis(MoveDirection direction);
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace golf
