#pragma once
// One cloud: each frame it moves a share clamp(frame time x speed, 0, 1) of the way to x = 800, so it slows as
// it nears it, and it is destroyed once it reaches x = 600. Its local position is its UI anchored position.
#include "engine/core/Component.h"

namespace golf {

class moveCloud : public eng::Component {
public:
    static constexpr float kTargetX = 800;
    static constexpr float kEndX = 600;

    float speed = 0.05f;

    void Update() override;
};

}  // namespace golf
