#pragma once
// A shot as the ball receives it: the unit direction it is launched along and the shot value, which the ball turns
// into a force between its minimum and maximum shot power (a value above 1 gives more than the maximum). The aiming
// widget makes one from a pull (PullReading::ShotFor), scripts and tools with Toward, the bots from their aim.
#include "engine/math/Math.h"

namespace golf {

struct Shot {
    eng::Vector3 direction{0, 0, 1};  // unit length
    float value = 0;                  // not negative

    // A shot along `direction`, normalised here; a direction too short to normalise gives zero.
    static Shot Toward(const eng::Vector3& direction, float value) { return {eng::Normalized(direction), value}; }
};

}  // namespace golf
