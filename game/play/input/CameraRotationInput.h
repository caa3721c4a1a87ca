#pragma once
// Turns horizontal finger movement anywhere on the screen into a camera-turn value in -1..1 for the camera rig.
// The response is quadratic and full at a travel of 0.3 screen widths; two fingers or no press give 0.
#include "engine/math/Math.h"
#include "game/play/input/GameInputController.h"

namespace golf {

class CameraRotationInput : public GameInputController {
public:
    eng::Vector2 firstTouchPosition{0, 0};
    float maxSqrDistance = 0;

    // The turn value while input is enabled, else 0.
    static float RotationValue() { return IsEnabled ? rotationValue : 0.0f; }
    static void SetRotationValue(float value) { rotationValue = value; }

    void Awake() override;
    void ControllerUpdate() override;

private:
    static float rotationValue;
};

}  // namespace golf
