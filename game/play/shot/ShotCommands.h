#pragma once
// Shots for scripts and tools. A direct shot goes straight to the ball's MakeShot; a pull-back in screen terms
// (length in pixels, angle from the ball's screen point) becomes the pointer positions a finger would drag
// between, for the aiming widget to read as any other drag.
#include <optional>

#include "engine/math/Math.h"
#include "game/play/ball/Shot.h"

namespace eng {
class World;
}

namespace golf {

struct ShotCommands {
    // False when the scene has no player ball. A ball still moving ignores the shot, as it does for a player.
    static bool DirectShot(const Shot& shot);
    // The same along `direction`, normalised here.
    static bool DirectShot(const eng::Vector3& direction, float shotValue);

    struct Drag {
        eng::Vector2 from;  // the ball's screen point, where the finger goes down on the widget
        eng::Vector2 to;    // where the finger lets go
    };
    // The finger ends `pixels` away from the ball's screen point towards `angleDegrees` (0 = screen right,
    // 90 = screen up); the ball flies roughly the opposite way. Empty without a ball.
    static std::optional<Drag> PullBack(eng::World& world, float pixels, float angleDegrees);
};

}  // namespace golf
