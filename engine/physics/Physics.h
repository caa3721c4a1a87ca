/*
 * Static entry points for ray and sphere queries, with no state of their own. Triggers are left
 * out unless a caller asks for them.
 */
#pragma once
// Queries on the current world's physics, the way game code calls them.
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

struct Physics {
    static constexpr int DefaultRaycastLayers = ~LayerMask::Of(layers::IgnoreRaycast);
    // Large but finite, so multiplying it by a zero direction component gives 0, where a true
    // infinity would give NaN.
    static constexpr float Infinity = 1e30f;

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                        RaycastHit& hit, bool hitTriggers = false);
    // The third argument picks the overload: a RaycastHit selects this one, a distance the one
    // above.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                              bool hitTriggers = false);
    // Unlike the rays, the default mask here also includes the IgnoreRaycast layer.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = LayerMask::Everything, bool hitTriggers = false);
};

}  // namespace eng
