#pragma once
// A virtual camera: a pose (its transform), a lens and a priority. The camera brain makes the active camera of
// highest priority the live view. With a follow target the body moves the transform after the target; with a
// look-at target the aim turns it towards the target. Without targets the transform is the pose as set.
// A camera just switched on takes its place at once; damping smooths its motion from then on (the brain's blend
// hides the jump).
#include <cstdint>

#include "engine/cameras/CameraView.h"
#include "engine/core/Component.h"

namespace eng {

class CameraBrain;

class VirtualCamera : public Component {
public:
    // Where the body keeps the camera relative to the follow target.
    enum class Binding {
        World,        // target position + followOffset
        TargetLocal,  // target position + followOffset turned by the target's rotation
        KeepOffset,   // the offset the camera had when it was switched on or given its target
    };

    int priority = 10;
    float fieldOfView = 40;
    float nearClip = 0.1f;
    float farClip = 5000;

    Binding binding = Binding::World;
    Vector3 followOffset{0, 0, 0};
    float positionDamping = 0;  // seconds of lag of the body (time constant); 0 sticks to the target
    Vector3 lookAtOffset{0, 0, 0};
    float aimDamping = 0;  // seconds of lag of the aim; 0 looks straight at the target

    Transform* follow() const { return follow_; }
    Transform* lookAt() const { return lookAt_; }
    void SetFollow(Transform* target);
    void SetLookAt(Transform* target);

    CameraView State() const;
    // Body then aim, for a frame of dt seconds. Called by the brain for every active camera.
    void UpdateCamera(float dt);
    bool IsLive() const;
    uint64_t activationOrder() const { return activationOrder_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;
    void CaptureOffset();
    void DropDestroyedTargets();

    Transform* follow_ = nullptr;
    Transform* lookAt_ = nullptr;
    Vector3 keptOffset_{0, 0, 0};
    bool fresh_ = true;
    CameraBrain* brain_ = nullptr;
    uint64_t activationOrder_ = 0;
};

}  // namespace eng
