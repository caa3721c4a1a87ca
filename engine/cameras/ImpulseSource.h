#pragma once
// Emits camera shakes with its configured settings into the world's camera brain.
#include "engine/cameras/CameraShake.h"
#include "engine/core/Component.h"

namespace eng {

class ImpulseSource : public Component {
public:
    CameraShake shake;

    void GenerateImpulse();
};

}  // namespace eng
