#pragma once
// Finds the surface under a point by casting straight down against the drawn meshes, so the ball's
// shadow lies on whatever it rolls over without asking the physics.
#include <optional>

#include "engine/math/Math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace golf::render {

struct GroundHit {
    eng::Vector3 point;
    eng::Vector3 normal;
};

// Nearest surface below `from` within maxDistance, ignoring `ignore` and its children.
std::optional<GroundHit> ProbeGround(const eng::World& world, const eng::Vector3& from, float maxDistance,
                                     const eng::GameObject* ignore);

}  // namespace golf::render
