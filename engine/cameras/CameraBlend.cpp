#include "engine/cameras/CameraBlend.h"

#include <algorithm>

namespace eng {

float CameraBlend::Weight(float elapsed) const {
    if (IsCut()) return 1;
    float t = std::clamp(elapsed / time, 0.0f, 1.0f);
    if (style == Style::Linear) return t;
    return t * t * (3 - 2 * t);  // smoothstep: starts and ends at rest
}

}  // namespace eng
