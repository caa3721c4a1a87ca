/*
 * Derives the view and projection from the camera's pose and lens, and uses their product to turn
 * world points into pixels and its inverse to turn pixels into rays.
 */
#include "app/render/SceneCamera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace golf::render {

eng::Matrix4 SceneCamera::View() const {
    eng::Vector3 f = rotation * eng::vec3::forward, u = rotation * eng::vec3::up;
    return glm::lookAtLH(position, position + f, u);
}

eng::Matrix4 SceneCamera::Projection(float aspect) const {
    // Clip depth runs from -1 to 1, the range ScreenPointToRay relies on for its near and far
    // points.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

eng::Vector3 SceneCamera::WorldToScreen(const eng::Vector3& world, eng::Vector2 size) const {
    eng::Vector4 clip = Projection(size.x / size.y) * View() * eng::Vector4(world, 1);
    float depth = glm::dot(world - position, rotation * eng::vec3::forward);
    // A point in the camera's own plane has no screen position; dividing by w would blow up.
    if (std::abs(clip.w) < 1e-6f) return {0, 0, depth};
    eng::Vector3 ndc = eng::Vector3(clip) / clip.w;
    // On a screen 800 wide, ndc.x = 0.5 lands at pixel 600.
    return {(ndc.x + 1) * 0.5f * size.x, (ndc.y + 1) * 0.5f * size.y, depth};
}

eng::Ray SceneCamera::ScreenPointToRay(eng::Vector2 px, eng::Vector2 size) const {
    eng::Matrix4 inv = glm::inverse(Projection(size.x / size.y) * View());
    eng::Vector2 ndc{px.x / size.x * 2 - 1, px.y / size.y * 2 - 1};
    eng::Vector4 nearP = inv * eng::Vector4(ndc, -1, 1), farP = inv * eng::Vector4(ndc, 1, 1);
    eng::Vector3 a = eng::Vector3(nearP) / nearP.w, b = eng::Vector3(farP) / farP.w;
    return eng::Ray(a, b - a);
}

}  // namespace golf::render
