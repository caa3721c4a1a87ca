#include "engine/physics/DynamicsWorld.h"

#include <LinearMath/btQuickprof.h>

#include "engine/physics/MeshContacts.h"

namespace eng::bt {
namespace {
constexpr int kBoundsUnknown = -1;  // an update revision never takes this value
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    // A new proxy holds the bare bounds, not yet widened by the contact threshold as each step's are.
    object->setUserIndex3(kBoundsUnknown);
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) SmoothPredictiveContacts(*m_predictiveManifolds[i]);
}

void DynamicsWorld::updateAabbs() {
    BT_PROFILE("updateAabbs");
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        // Bullet never moves a static object; setWorldTransform and setCollisionShape bump the revision.
        if (proxy && o->isStaticObject() && o->getUserIndex3() == o->getUpdateRevisionInternal()) {
            const btVector3 lo = proxy->m_aabbMin, hi = proxy->m_aabbMax;
            m_broadphasePairCache->setAabb(proxy, lo, hi, m_dispatcher1);
            continue;
        }
        updateSingleAabb(o);
        if (o->isStaticObject()) o->setUserIndex3(o->getUpdateRevisionInternal());
    }
}

}  // namespace eng::bt
