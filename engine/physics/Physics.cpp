/*
 * Forwards each query to the PhysicsWorld of whichever world is current at the moment of the call.
 * Nothing is kept between calls, so the same query can give other results once the current world
 * changes.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit, bool hitTriggers) {
    return PhysicsWorld::Get(World::Current()).Raycast(origin, direction, maxDistance, layerMask, hit, hitTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    // Reorders the arguments for the full overload; the explicit false means this short form does
    // not report triggers, and callers who want them must use the other one.
    return Raycast(origin, direction, maxDistance, layerMask, hit, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, bool hitTriggers) {
    return PhysicsWorld::Get(World::Current()).RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers) {
    return PhysicsWorld::Get(World::Current()).OverlapSphere(center, radius, layerMask, hitTriggers);
}

}  // namespace eng
