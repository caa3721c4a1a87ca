#pragma once
// Vector rounding shared by the ball and the computer opponents, so both apply exactly the same forces.
#include "engine/math/Math.h"

namespace golf {

struct MyExtensions {
    // Each component rounded to `decimals` places, halves away from zero, in double precision.
    static eng::Vector3 Roundup(const eng::Vector3& vector, int decimals);
};

}  // namespace golf
