#pragma once
// Bullet's dynamics world with the speculative contacts of spheres on meshes smoothed (see MeshContacts.h), and the
// bounds of static objects computed once per pose and shape instead of every step. Internal to engine/physics.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace eng::bt {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addCollisionObject(btCollisionObject* object, int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter) override;

protected:
    void createPredictiveContacts(btScalar timeStep) override;
    // As Bullet's, every object's bounds handed to the broadphase each step (so pairs are found in the same order),
    // but a static object's taken from its proxy while its pose and shape are the ones they were computed for.
    // Uses the object's user index 3.
    void updateAabbs() override;
};

}  // namespace eng::bt
