#include "engine/cameras/CameraShake.h"

#include <cmath>

namespace eng {

float CameraShake::Envelope(float age) const {
    if (duration <= 0 || age >= duration || age < 0) return 0;
    float left = 1 - age / duration;
    return left * left;  // quick at first, easing out so the end is not a jolt
}

Vector3 CameraShake::OffsetAt(float age) const {
    float e = Envelope(age) * amplitude;
    if (e == 0) return vec3::zero;
    constexpr float kTwoPi = 6.283185307f;
    float phase = kTwoPi * frequency * age;
    // Axes out of phase with each other, so the sway is not a straight line.
    return {axes.x * e * std::sin(phase), axes.y * e * std::sin(phase * 1.3f + 2.1f),
            axes.z * e * std::sin(phase * 0.7f + 4.2f)};
}

}  // namespace eng
