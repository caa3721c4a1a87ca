#pragma once
// A push pad's shake: the animator's integer "ShakePad" follows isShake every frame.
#include "engine/core/Component.h"

namespace golf {

class AnimatePad : public eng::Component {
public:
    bool isShake = false;

    void Update() override;
};

}  // namespace golf
