/*
 * Interpolates each part of a pose and lens separately with one shared weight, clamped first so
 * that no part runs past either view.
 */
#include "engine/cameras/CameraView.h"

namespace eng {

CameraView CameraView::Blend(const CameraView& from, const CameraView& to, float t) {
    t = Clamp01(t);
    CameraView v;
    v.position = Lerp(from.position, to.position, t);
    v.rotation = Slerp(from.rotation, to.rotation, t);
    v.fieldOfView = LerpFloat(from.fieldOfView, to.fieldOfView, t);
    v.nearClip = LerpFloat(from.nearClip, to.nearClip, t);
    v.farClip = LerpFloat(from.farClip, to.farClip, t);
    return v;
}

}  // namespace eng
