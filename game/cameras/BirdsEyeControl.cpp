#include "game/cameras/BirdsEyeControl.h"

#include "engine/core/GameObject.h"

namespace golf {

void BirdsEyeControl::ActivateBird(bool state) {
    if (birdsEyeCamera_) birdsEyeCamera_->SetActive(state);
}

}  // namespace golf
