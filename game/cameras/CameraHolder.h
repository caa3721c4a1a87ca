#pragma once
// The rig: follows the player's ball smoothly and turns about the vertical axis. It carries the aim camera, which
// looks back along the rig (along its forward axis negated).
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace golf {

class CameraHolder : public eng::Component {
public:
    float rotationValue = 0;  // turn input for this frame, -1 … 1, written by CameraManager
    eng::Transform* cachedTransform = nullptr;
    float repositionSpeed = 5;  // follow stiffness per second
    eng::Vector3 startingRotataion{0, 0, 0};
    int RotationSettingsValue = -100;  // degrees of yaw per second at full turn input

    void Awake() override;
    void Update() override;

    void ResetCamera();
    // Frame step of the rig, also used by Update: follow the ball, then turn.
    void Step(float frameSeconds);
};

}  // namespace golf
