#include "engine/physics/DynamicsWorld.h"

#include "engine/physics/MeshContacts.h"

namespace eng::bt {

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) SmoothPredictiveContacts(*m_predictiveManifolds[i]);
}

}  // namespace eng::bt
