#include "game/cameras/CameraHolder.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/cameras/RigInputs.h"

namespace golf {

void CameraHolder::Awake() {
    cachedTransform = &transform();
    startingRotataion = cachedTransform->eulerAngles();
}

void CameraHolder::Update() { Step(eng::Time::deltaTime); }

void CameraHolder::Step(float frameSeconds) {
    eng::Transform* ball = RigInputs::Of(world()).PlayerBall();
    if (!ball) return;
    float fraction = std::min(1.0f, std::max(0.0f, repositionSpeed * frameSeconds));
    eng::Vector3 position = cachedTransform->position();
    cachedTransform->SetPosition(position + (ball->position() - position) * fraction);
    // About the world's vertical: the Euler y angle grows by exactly this much. No turn leaves the rotation as it
    // is rather than passing it through a turn by nothing.
    const float turn = rotationValue * float(RotationSettingsValue) * frameSeconds;
    if (turn != 0) cachedTransform->RotateWorld({0, turn, 0});
}

// Restores only the rotation saved in Awake; the position goes on following the ball.
void CameraHolder::ResetCamera() { cachedTransform->SetEulerAngles(startingRotataion); }

}  // namespace golf
