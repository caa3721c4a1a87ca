#pragma once
// What one pull of the aiming widget means: from the pull vector on screen (finger to ball, in pixels) to the
// circle and arrow values, the strength arrows shown with their opacity and tint, and the shot value.
// The widget switches its parts from this reading; the numbers live here alone.
#include <optional>

#include "engine/math/Math.h"
#include "game/play/ball/Shot.h"

namespace golf {

struct PullClamps {
    float minCircleSize = 1;
    float maxCircleSize = 3;
    float minArrowsCount = 1;
    float maxArrowsCount = 6;
};

struct PullReading {
    eng::Vector3 pull{0, 0, 0};  // finger to ball
    float length = 0;            // L, pixels
    float f = 0;                 // L / 50
    float circle = 0;
    float arrows = 0;
    int countOfArrows = 0;  // strength arrows shown, 0..5

    static PullReading From(const eng::Vector3& pull, const PullClamps& clamps);

    // The camera stays locked unless the pull is mostly sideways.
    bool KeepsCameraLocked() const;
    float ArrowOpacity(int index) const;
    eng::Vector4 Tint() const;
    // Strength as the widget computes it; 0 means no shot.
    float ForceMagnitude() const;
    eng::Vector3 PowerCircleScale() const;
    eng::Vector3 PullbackScale() const;

    static float GetMagnitude(float value) { return (value - 1) * 1.95f + 0.2f; }
    // Strength for a pull that shows `countOfArrows` arrows; none shown means no shot.
    static float ForceFor(int countOfArrows, float noOfArrows) {
        return countOfArrows <= 0 ? 0.0f : GetMagnitude(noOfArrows);
    }
    // The one place a pull becomes a shot: away from the ground point under the finger (`towardFinger`, a unit
    // vector from the ball) with a quarter of the widget's strength. Empty when the strength is 0: no shot.
    static std::optional<Shot> ShotFor(float forceMagnitude, const eng::Vector3& towardFinger);
};

}  // namespace golf
