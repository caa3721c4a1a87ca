#pragma once
// A spinner: turns about its own down axis by `time` degrees per second.
#include "engine/core/Component.h"

namespace golf {

class RotateObject : public eng::Component {
public:
    int time = 10;

    void Update() override;
};

}  // namespace golf
