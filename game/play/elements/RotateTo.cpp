#include "game/play/elements/RotateTo.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace golf {

// The brain updates in the late phase of the frame; a hook added after its own runs after it in the same frame.
// The screen is always landscape here, so there is no orientation to set.
void RotateTo::Start() {
    eng::CameraBrain::Of(world());
    _hook = world().AddHook(eng::FramePhase::Late, [this](float) {
        world().RemoveHook(_hook);
        _hook = 0;
        FaceCamera();
    });
}

void RotateTo::OnDestroy() {
    if (_hook) world().RemoveHook(_hook);
    _hook = 0;
}

// Looks along the camera's backward direction with the camera's up axis.
void RotateTo::FaceCamera() {
    const eng::Quaternion camera = eng::CameraBrain::Of(world()).CurrentView().rotation;
    transform().SetRotation(eng::LookRotation(camera * eng::vec3::back, camera * eng::vec3::up));
}

}  // namespace golf
