#pragma once
// The pose and lens the 3D pass draws from, with the left-handed view and projection that go with the
// engine's frame (y up, +z forward) and the screen mapping the game uses (pixels, origin bottom-left).
#include "engine/math/Math.h"

namespace golf::render {

struct SceneCamera {
    eng::Vector3 position{0, 2, -4};
    eng::Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 40;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 500;

    eng::Matrix4 View() const;
    eng::Matrix4 Projection(float aspect) const;
    // x, y in pixels from the bottom-left, z the distance in front of the camera (negative behind it).
    eng::Vector3 WorldToScreen(const eng::Vector3& world, eng::Vector2 screenSize) const;
    eng::Ray ScreenPointToRay(eng::Vector2 pixels, eng::Vector2 screenSize) const;
    // An upper bound, in pixels of a screen of that size, on how far any point in view and at least
    // `nearestDistance` from this eye moves on screen between this pose and `other`'s with the same lens. Meant
    // for small moves: a camera settling by fractions of a pixel need not redraw what it sees.
    float MaxPixelShift(const SceneCamera& other, eng::Vector2 screenSize, float nearestDistance) const;
};

}  // namespace golf::render
