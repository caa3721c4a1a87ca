#pragma once
// The one place the course tools shoot from: every probe, solution and replay shot goes through here, so a change
// to how a shot reaches the ball is a change to one line.
#include "engine/math/Math.h"

namespace golf::courses {

// A direction (need not be normalised) and a shot value in 0..1, straight to the scene's player ball.
// False when the scene has no player ball; a ball still moving ignores the shot.
bool Shoot(const eng::Vector3& direction, float value);

}  // namespace golf::courses
