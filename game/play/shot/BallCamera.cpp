/*
 * Projects world points to pixels and turns pixels back into rays, using one scale factor for both
 * directions so that they undo each other.
 */
#include "game/play/shot/BallCamera.h"

#include <cmath>

#include "engine/cameras/CameraBrain.h"

namespace golf {

namespace {
// Pixels per unit of view-space slope (x / depth, y / depth).
float PixelsPerSlope(const eng::CameraView& view, eng::Vector2 screenSize) {
    // Half the screen height covers the tangent of half the view angle: 1000 pixels at 90 degrees
    // give 500 per unit of slope. The same factor serves x, so pixels stay square.
    return 0.5f * screenSize.y / std::tan(0.5f * view.fieldOfView * eng::kDeg2Rad);
}
}  // namespace

eng::CameraView BallCamera::Current(eng::World& world) { return eng::CameraBrain::Of(world).CurrentView(); }

eng::Vector3 BallCamera::WorldToScreenPoint(const eng::CameraView& view, eng::Vector2 screenSize,
                                            const eng::Vector3& world) {
    const eng::Vector3 local = glm::inverse(view.rotation) * (world - view.position);
    const float k = PixelsPerSlope(view, screenSize);
    const float depth = local.z;
    // Depth near zero cannot be divided by, so the point falls back to the screen centre.
    if (std::fabs(depth) < 1e-6f) return {0.5f * screenSize.x, 0.5f * screenSize.y, depth};
    return {0.5f * screenSize.x + local.x / depth * k, 0.5f * screenSize.y + local.y / depth * k, depth};
}

eng::Ray BallCamera::ScreenPointToRay(const eng::CameraView& view, eng::Vector2 screenSize,
                                      const eng::Vector2& pixels) {
    const float k = PixelsPerSlope(view, screenSize);
    // Undoes the projection at depth 1, so the vector is longer than one unit away from the
    // centre.
    const eng::Vector3 local{(pixels.x - 0.5f * screenSize.x) / k, (pixels.y - 0.5f * screenSize.y) / k, 1};
    return eng::Ray(view.position, view.rotation * local);
}

}  // namespace golf
