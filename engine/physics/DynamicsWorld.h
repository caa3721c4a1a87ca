#pragma once
// Bullet's dynamics world with the speculative contacts of spheres on meshes smoothed (see MeshContacts.h), and the
// bounds of static objects computed once per pose and shape instead of every step. Internal to engine/physics.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace eng::bt {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* config);

    void addCollisionObject(btCollisionObject* object, int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter) override;

protected:
    void createPredictiveContacts(btScalar timeStep) override;
    // As Bullet's, every object's bounds handed to the broadphase each step (so pairs are found in the same order),
    // but a static object's taken from its proxy while its pose and shape are the ones they were computed for, and
    // then only marked as updated (see Touch). Uses the object's user index 3.
    void updateAabbs() override;

private:
    // What the broadphase does for bounds it already holds: the proxy joins this step's list of updated proxies, so
    // it stays in the tree of moving proxies instead of being moved to the fixed one (which would reorder pairs).
    void Touch(btDbvtProxy& proxy);

    btDbvtBroadphase& broadphase_;
};

}  // namespace eng::bt
