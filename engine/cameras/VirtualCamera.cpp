/*
 * Moves a camera's transform after its targets and reports the pose and lens as a view. Enabling
 * captures the offset, marks the camera fresh and registers it with the world's brain;
 * UpdateCamera then places the body first and aims from the new position. It dereferences the
 * stored targets, so DropDestroyedTargets has to run before it once a target may be gone.
 */
#include "engine/cameras/VirtualCamera.h"

#include <cmath>

#include "engine/cameras/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// Share of the remaining gap closed in dt for a lag of `damping` seconds, independent of the frame rate.
float DampFraction(float damping, float dt) {
    if (damping <= 0) return 1;
    // With damping 0.5 and dt 0.5 this is 1 - e^-1, about 0.63; two steps of 0.25 leave the same
    // gap, because the exponentials multiply.
    return 1 - std::exp(-dt / damping);
}
}  // namespace

void VirtualCamera::SetFollow(Transform* target) {
    follow_ = target;
    CaptureOffset();
}

void VirtualCamera::SetLookAt(Transform* target) { lookAt_ = target; }

void VirtualCamera::CaptureOffset() {
    if (follow_) keptOffset_ = transform().position() - follow_->position();
}

CameraView VirtualCamera::State() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClip;
    v.farClip = farClip;
    return v;
}

void VirtualCamera::UpdateCamera(float dt) {
    Transform& self = transform();
    // Zero damping makes DampFraction return 1, so the first update after enabling lands exactly
    // on the target.
    float bodyDamping = fresh_ ? 0 : positionDamping;
    float aimLag = fresh_ ? 0 : aimDamping;
    fresh_ = false;
    if (follow_) {
        Vector3 offset = followOffset;
        if (binding == Binding::TargetLocal) offset = follow_->rotation() * followOffset;
        if (binding == Binding::KeepOffset) offset = keptOffset_;
        Vector3 desired = follow_->position() + offset;
        self.SetPosition(Lerp(self.position(), desired, DampFraction(bodyDamping, dt)));
    }
    if (lookAt_) {
        Vector3 direction = lookAt_->position() + lookAtOffset - self.position();
        // A camera almost on top of its target has no usable direction, so it keeps its rotation.
        if (SqrMagnitude(direction) > 1e-10f) {
            Quaternion desired = LookRotation(direction);
            self.SetRotation(Slerp(self.rotation(), desired, DampFraction(aimLag, dt)));
        }
    }
}

bool VirtualCamera::IsLive() const { return brain_ && brain_->LiveCamera() == this; }

void VirtualCamera::OnEnable() {
    CaptureOffset();
    fresh_ = true;
    brain_ = &CameraBrain::Of(world());
    brain_->Register(*this);
}

void VirtualCamera::OnDisable() {
    if (brain_) brain_->Unregister(*this);
    brain_ = nullptr;
}

void VirtualCamera::DropDestroyedTargets() {
    // A target's object may be destroyed while we still point at it (a knocked-out ball).
    if (follow_ && !world().IsLive(follow_)) follow_ = nullptr;
    if (lookAt_ && !world().IsLive(lookAt_)) lookAt_ = nullptr;
}

}  // namespace eng
