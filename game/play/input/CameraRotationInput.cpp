/*
 * Measures the horizontal drag from the press point each frame and keeps it as a signed, squared
 * fraction in a static value, which the camera rig reads through RotationValue().
 */
#include "game/play/input/CameraRotationInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace golf {

float CameraRotationInput::rotationValue = 0;

void CameraRotationInput::Awake() {
    const float reach = 0.3f * float(eng::Screen::width());
    maxSqrDistance = reach * reach;
    rotationValue = 0;
}

void CameraRotationInput::ControllerUpdate() {
    if (eng::Input::touchCount() >= 2) {
        rotationValue = 0;
    } else if (eng::Input::GetMouseButtonDown(0)) {
        rotationValue = 0;
        firstTouchPosition = eng::Input::mousePosition();
    } else if (eng::Input::GetMouseButton(0)) {
        const float dx = eng::Input::mousePosition().x - firstTouchPosition.x;
        // On a screen 1000 wide the reach is 300: a drag of 150 to the left gives 22500 / 90000 =
        // 0.25, stored as -0.25.
        const float value = maxSqrDistance > 0 ? std::min(1.0f, dx * dx / maxSqrDistance) : 0.0f;
        rotationValue = dx < 0 ? -value : value;
    } else {
        rotationValue = 0;
    }
}

}  // namespace golf
