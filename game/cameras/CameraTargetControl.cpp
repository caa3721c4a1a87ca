/*
 * Makes one camera both watch and follow the given target; without a camera nothing happens.
 */
#include "game/cameras/CameraTargetControl.h"

#include "engine/cameras/VirtualCamera.h"

namespace golf {

void CameraTargetControl::SetTarget(eng::Transform* target) {
    if (!VirtualCameraBase) return;
    VirtualCameraBase->SetLookAt(target);
    VirtualCameraBase->SetFollow(target);
}

}  // namespace golf
