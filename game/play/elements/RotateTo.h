#pragma once
// A sign or flag that turns to face the camera when the scene starts.
#include "engine/core/Component.h"

namespace golf {

class RotateTo : public eng::Component {
public:
    void Start() override;
};

}  // namespace golf
