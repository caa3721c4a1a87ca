#pragma once
// Assembles the player's ball the way every play scene has it: tag "ball" on layer "Ball", a sphere of radius 0.11
// at the normal scale, a body that starts frozen (ready for the first shot), the skin textures and the skin effect
// objects, and the BallBehaviour with its shot tuning.
#include <functional>

#include "engine/math/Math.h"

namespace eng {
class World;
}

namespace golf {

class BallBehaviour;

struct BallFactory {
    static constexpr int kSkinCount = 24;
    static constexpr float kMass = 1;

    // `tune` sets fields of the ball before it wakes, as values tuned in a scene are.
    static BallBehaviour& Create(eng::World& world, const eng::Vector3& position,
                                 const std::function<void(BallBehaviour&)>& tune = {});
};

}  // namespace golf
