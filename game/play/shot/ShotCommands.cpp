/*
 * Gives scripts two ways to shoot: directly through the local player's ball, or as a pair of
 * screen points for a drag. PullBack only computes the points and sends no input itself.
 */
#include "game/play/shot/ShotCommands.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/shot/ShotSelector.h"

namespace golf {

bool ShotCommands::DirectShot(const Shot& shot) {
    BallBehaviour* ball = BallBehaviour::LocalPlayerInstance;
    if (!ball) return false;
    ball->MakeShot(shot);
    return true;
}

bool ShotCommands::DirectShot(const eng::Vector3& direction, float shotValue) {
    return DirectShot(Shot::Toward(direction, shotValue));
}

std::optional<ShotCommands::Drag> ShotCommands::PullBack(eng::World& world, float pixels, float angleDegrees) {
    // Both the ball and the aiming widget are needed, as the drag starts at the widget's
    // projection of the ball.
    if (!BallBehaviour::LocalPlayerInstance) return std::nullopt;
    auto* selector = world.FindObjectOfType<ShotSelector>();
    if (!selector) return std::nullopt;
    const eng::Vector3 ball = selector->BallScreenPoint();
    const float a = angleDegrees * eng::kDeg2Rad;
    const eng::Vector2 from{ball.x, ball.y};
    // From (400, 300), 200 pixels at 90 degrees end at (400, 500).
    return Drag{from, from + eng::Vector2{std::cos(a), std::sin(a)} * pixels};
}

}  // namespace golf
