/*
 * Passes on the shake settings as they stand at the call.
 */
#include "engine/cameras/ImpulseSource.h"

#include "engine/cameras/CameraBrain.h"

namespace eng {

void ImpulseSource::GenerateImpulse() { CameraBrain::Of(world()).AddShake(shake); }

}  // namespace eng
