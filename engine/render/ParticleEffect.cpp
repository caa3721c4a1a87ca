/*
 * Stamps the start time anew each time the effect is enabled.
 */
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

void ParticleEffect::OnEnable() { startedAt = Time::time; }

}  // namespace eng
