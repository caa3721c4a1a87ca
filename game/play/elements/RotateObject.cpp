/*
 * Scales the turn by frame time, so the speed does not depend on frame rate.
 */
#include "game/play/elements/RotateObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace golf {

void RotateObject::Update() { transform().Rotate(eng::vec3::down * (float(time) * eng::Time::deltaTime)); }

}  // namespace golf
