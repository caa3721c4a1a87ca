/*
 * Turns a pull's length into one number, f, from which the arrows, scales and strength are
 * derived. From must run first, since the other readings use the fields it fills in.
 */
#include "game/play/shot/PullReading.h"

#include <algorithm>
#include <cmath>

namespace golf {

PullReading PullReading::From(const eng::Vector3& pull, const PullClamps& clamps) {
    PullReading r;
    r.pull = pull;
    r.length = eng::Magnitude(pull);
    r.f = r.length / 50.0f;
    r.circle = std::clamp(r.f, clamps.minCircleSize, clamps.maxCircleSize);
    r.arrows = std::fabs(std::clamp(r.f, clamps.minArrowsCount, clamps.maxArrowsCount));
    // With the default clamps a pull under 100 pixels shows no arrow, and so makes no shot.
    r.countOfArrows = int(r.arrows) - 1;
    return r;
}

bool PullReading::KeepsCameraLocked() const {
    // A zero-length pull has no sideways part.
    return length == 0 || std::fabs(pull.x) / length <= 0.6f;
}

float PullReading::ArrowOpacity(int index) const {
    if (index < countOfArrows - 1) return 1;
    // The arrow value stops at 6, so the fifth arrow fades in from f itself: 6.4 gives 0.4, and 7
    // or more gives 1.
    if (index == 4) return std::fmod(std::clamp(f, 6.0f, 7.0f), 6.0f);
    // The last lit arrow takes the fraction: 175 pixels give arrows 3.5 and two lit, so the second
    // has opacity 0.5.
    return arrows - 1 - float(countOfArrows);
}

eng::Vector4 PullReading::Tint() const {
    if (countOfArrows >= 4) return {1, 0, 0, 1};
    if (countOfArrows >= 2) return {1, 0.922f, 0.016f, 1};
    return {0, 1, 0, 1};
}

// With the default clamps this runs from 0.2 at 100 pixels to 8 at 300, where it levels off.
float PullReading::ForceMagnitude() const { return ForceFor(countOfArrows, arrows - 1); }

eng::Vector3 PullReading::PowerCircleScale() const {
    // Shrinks as the pull grows; the test on f keeps a zero pull from dividing by zero.
    const float c = f > 0 ? std::clamp(0.15f / f, 0.0f, 1.0f) : 1.0f;
    return {c, c, 0};
}

eng::Vector3 PullReading::PullbackScale() const {
    return {std::clamp(f / 6, 0.8f, 1.4f), std::clamp(f / 6, 0.0f, 1.4f), 0};
}

std::optional<Shot> PullReading::ShotFor(float forceMagnitude, const eng::Vector3& towardFinger) {
    if (forceMagnitude <= 0) return std::nullopt;
    return Shot{-towardFinger, forceMagnitude * 0.25f};
}

}  // namespace golf
