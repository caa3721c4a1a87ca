/*
 * Hands direction and value on unchanged and returns the answer of DirectShot.
 */
#include "tools/courses/ShotGate.h"

#include "game/play/shot/ShotCommands.h"

namespace golf::courses {

bool Shoot(const eng::Vector3& direction, float value) { return ShotCommands::DirectShot(direction, value); }

}  // namespace golf::courses
