#include "game/play/elements/RotateTo.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/core/GameObject.h"

namespace golf {

// Looks along the camera's backward direction with the camera's up axis. The screen is always landscape here,
// so there is no orientation to set.
void RotateTo::Start() {
    const eng::Quaternion camera = eng::CameraBrain::Of(world()).CurrentView().rotation;
    transform().SetRotation(eng::LookRotation(camera * eng::vec3::back, camera * eng::vec3::up));
}

}  // namespace golf
