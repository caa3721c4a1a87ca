#pragma once
// One camera-shake impulse: a sway of the view along its own axes that fades to nothing over its duration.
#include "engine/math/Math.h"

namespace eng {

struct CameraShake {
    float amplitude = 0.25f;  // world units at the start
    float frequency = 12;     // oscillations per second
    float duration = 0.6f;    // seconds until it has died out
    Vector3 axes{1, 1, 0};    // weight per view axis (right, up, forward)

    // Offset in view space at `age` seconds; zero from the end of the duration on.
    Vector3 OffsetAt(float age) const;
    // Share of the amplitude left at `age`: 1 at the start, falling to 0 at the end of the duration.
    float Envelope(float age) const;
};

}  // namespace eng
