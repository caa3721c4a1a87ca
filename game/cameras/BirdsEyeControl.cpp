/*
 * Activates or deactivates the camera object; without one the call does nothing.
 */
#include "game/cameras/BirdsEyeControl.h"

#include "engine/core/GameObject.h"

namespace golf {

void BirdsEyeControl::ActivateBird(bool state) {
    if (_birdsEyeCamera) _birdsEyeCamera->SetActive(state);
}

}  // namespace golf
