#pragma once
// Bullet's dynamics world with the speculative contacts of spheres on meshes smoothed (see MeshContacts.h).
// Internal to engine/physics.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace eng::bt {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar timeStep) override;
};

}  // namespace eng::bt
