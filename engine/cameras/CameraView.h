#pragma once
// What the renderer draws from: a pose and a lens. The camera brain hands out one per frame.
#include "engine/math/Math.h"

namespace eng {

struct CameraView {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 40;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 5000;

    Vector3 forward() const { return rotation * vec3::forward; }
    // Position and lens move linearly, rotation along the shorter arc; t is clamped to [0, 1].
    static CameraView Blend(const CameraView& from, const CameraView& to, float t);
};

}  // namespace eng
