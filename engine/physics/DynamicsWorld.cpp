#include "engine/physics/DynamicsWorld.h"

#include <LinearMath/btQuickprof.h>

#include "engine/physics/MeshContacts.h"

namespace eng::bt {
namespace {
constexpr int kBoundsUnknown = -1;  // an update revision never takes this value
}

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), broadphase_(*broadphase) {}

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
            auto& dbvt = static_cast<btDbvtProxy&>(*proxy);
            // A proxy in the fixed tree would move back to the moving one and look for pairs: Bullet does that.
            if (dbvt.stage == btDbvtBroadphase::STAGECOUNT) {
                const btVector3 lo = proxy->m_aabbMin, hi = proxy->m_aabbMax;
                broadphase_.setAabb(proxy, lo, hi, m_dispatcher1);
            } else {
                Touch(dbvt);
            }
            continue;
        }
        updateSingleAabb(o);
        if (o->isStaticObject()) o->setUserIndex3(o->getUpdateRevisionInternal());
    }
}

void DynamicsWorld::Touch(btDbvtProxy& proxy) {
    // The tree leaf holds these bounds already, so nothing in the trees or pairs changes. The list is the one
    // Bullet's update would put the proxy in, at its head as there.
    ++broadphase_.m_updates_call;
    btDbvtProxy*& from = broadphase_.m_stageRoots[proxy.stage];
    if (proxy.links[0])
        proxy.links[0]->links[1] = proxy.links[1];
    else
        from = proxy.links[1];
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
    btDbvtProxy*& to = broadphase_.m_stageRoots[broadphase_.m_stageCurrent];
    proxy.stage = broadphase_.m_stageCurrent;
    proxy.links[0] = nullptr;
    proxy.links[1] = to;
    if (to) to->links[0] = &proxy;
    to = &proxy;
}

}  // namespace eng::bt
