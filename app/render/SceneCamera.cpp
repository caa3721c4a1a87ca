#include "app/render/SceneCamera.h"

#include <algorithm>
#include <cmath>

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

float SceneCamera::MaxPixelShift(const SceneCamera& other, eng::Vector2 size, float nearestDistance) const {
    // In this camera's view space a point v moves by at most angle * |v| + |translation|; on screen that is
    // x = f * v.x / v.z moving by at most f * |dv| / z * (1 + |v.x| / z), and in the frustum |v| / z is at
    // most `spread`. Nothing nearer than the near clip is drawn.
    float tanY = std::tan(glm::radians(fieldOfView) * 0.5f), tanX = tanY * size.x / size.y;
    float focal = size.y * 0.5f / tanY;
    eng::Quaternion turn = glm::inverse(rotation) * other.rotation;
    float angle = 2.0f * std::asin(std::min(1.0f, glm::length(eng::Vector3(turn.x, turn.y, turn.z))));
    float moved = glm::distance(position, other.position);
    float distance = std::max(nearestDistance, nearClip);
    float spread = std::sqrt(1.0f + tanX * tanX + tanY * tanY);
    return focal * (1.0f + std::max(tanX, tanY)) * spread * (angle + moved / distance);
}

}  // namespace golf::render
