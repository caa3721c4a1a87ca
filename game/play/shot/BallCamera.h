#pragma once
// The camera the aiming widget looks through: the view the camera brain shows, projected onto the screen.
// Screen points are pixels with the origin at the bottom-left; z of a projected point is its depth along the
// view direction.
#include "engine/cameras/CameraView.h"
#include "engine/math/Math.h"

namespace eng {
class World;
}

namespace golf {

struct BallCamera {
    static eng::CameraView Current(eng::World& world);
    static eng::Vector3 WorldToScreenPoint(const eng::CameraView& view, eng::Vector2 screenSize,
                                           const eng::Vector3& world);
    static eng::Ray ScreenPointToRay(const eng::CameraView& view, eng::Vector2 screenSize, const eng::Vector2& pixels);
};

}  // namespace golf
