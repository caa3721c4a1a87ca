/*
 * Sharpens a known ray hit by casting a much shorter ray at the same object; when that cast finds
 * nothing, the caller's values stay as they were.
 */
#include "engine/physics/RayQueries.h"

#include <algorithm>

namespace eng::bt {

void RefineConvexHit(const btCollisionObject* object, const btVector3& origin, const btVector3& dir, btScalar& distance,
                     btVector3& point, btVector3& normal) {
    if (object->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) return;  // exact already
    // Backs off at most 0.5 and never behind the origin.
    const btScalar back = std::min(distance, btScalar(0.5));
    btVector3 from = origin + dir * (distance - back), to = origin + dir * (distance + 0.05f);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    btTransform f(btQuaternion::getIdentity(), from), t(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(f, t, const_cast<btCollisionObject*>(object), object->getCollisionShape(),
                                    object->getWorldTransform(), cb);
    if (!cb.hasHit()) return;
    // With dir of unit length, distance 10 and fraction 0.9 give 9.5 + 0.9 * 0.55 = 9.995.
    distance = distance - back + cb.m_closestHitFraction * (back + 0.05f);
    point = cb.m_hitPointWorld;
    normal = cb.m_hitNormalWorld;
}

}  // namespace eng::bt
