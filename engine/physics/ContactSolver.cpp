#include "engine/physics/ContactSolver.h"

#include <btBulletDynamicsCommon.h>

namespace eng::bt {
namespace {

btVector3 Spin(const btSolverBody& b) { return b.m_angularVelocity + b.m_externalTorqueImpulse; }

btVector3 VelocityAt(const btCollisionObject* o, const btVector3& point) {
    const btRigidBody* b = btRigidBody::upcast(o);
    return b ? b->getVelocityInLocalPoint(point - b->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

btVector3 SpinOf(const btCollisionObject* o) {
    const btRigidBody* b = btRigidBody::upcast(o);
    return b ? b->getAngularVelocity() : btVector3(0, 0, 0);
}

// Bullet takes the sliding direction as the first friction direction, and world-fixed tangents when a contact
// does not slip; a rolling contact takes the way it rolls instead.
void AlignFriction(const btPersistentManifold& m) {
    const btCollisionObject* a = m.getBody0();
    const btCollisionObject* b = m.getBody1();
    for (int i = 0; i < m.getNumContacts(); ++i) {
        btManifoldPoint& cp = const_cast<btManifoldPoint&>(m.getContactPoint(i));
        const btVector3& n = cp.m_normalWorldOnB;
        const btVector3 v = VelocityAt(a, cp.getPositionWorldOnA()) - VelocityAt(b, cp.getPositionWorldOnB());
        const btVector3 w = SpinOf(a) - SpinOf(b);
        btVector3 dir = v - n * v.dot(n);
        if (dir.length2() <= SIMD_EPSILON) dir = (w - n * w.dot(n)).cross(n);
        if (dir.length2() <= SIMD_EPSILON) {
            cp.m_contactPointFlags &= ~BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
            continue;
        }
        cp.m_lateralFrictionDir1 = dir.normalized();
        cp.m_lateralFrictionDir2 = cp.m_lateralFrictionDir1.cross(n);
        cp.m_contactPointFlags |= BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
    }
}

}  // namespace

void ContactSolver::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) {
    for (int i = 0; i < count; ++i) AlignFriction(*manifolds[i]);
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
    // A contact's three rows are added together (spinning about the normal, rolling about two tangents).
    const btConstraintArray& rows = m_tmpSolverContactRollingFrictionConstraintPool;
    for (int first = 0; first < rows.size();) {
        int end = first + 1;
        while (end < rows.size() && rows[end].m_frictionIndex == rows[first].m_frictionIndex) ++end;
        if (end - first == 3) AlignRollingFriction(first, end, info);
        first = end;
    }
}

void ContactSolver::AlignRollingFriction(int first, int end, const btContactSolverInfo& info) {
    btSolverConstraint& spinning = m_tmpSolverContactRollingFrictionConstraintPool[first];
    const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[spinning.m_frictionIndex];
    auto& cp = *static_cast<btManifoldPoint*>(contact.m_originalContactPoint);
    const int idA = spinning.m_solverBodyIdA, idB = spinning.m_solverBodyIdB;
    btSolverBody& a = m_tmpSolverBodyPool[idA];
    btSolverBody& b = m_tmpSolverBodyPool[idB];
    const btVector3 n = cp.m_normalWorldOnB;
    const btVector3 w = Spin(a) - Spin(b);
    btVector3 rolling = w - n * w.dot(n);
    if (rolling.length2() < SIMD_EPSILON) return;  // not rolling: any two tangents will do
    rolling.normalize();
    const btVector3 axes[] = {n, rolling, n.cross(rolling)};
    const btVector3 relA = cp.getPositionWorldOnA() - a.getWorldTransform().getOrigin();
    const btVector3 relB = cp.getPositionWorldOnB() - b.getWorldTransform().getOrigin();
    for (int i = first; i < end; ++i) {
        btSolverConstraint& row = m_tmpSolverContactRollingFrictionConstraintPool[i];
        const int frictionIndex = row.m_frictionIndex;
        // The third row, about the way the ball travels, resists nothing: clamped on its own it would again
        // hold part of the roll apart from the rest.
        const btScalar friction = i == first       ? cp.m_combinedSpinningFriction
                                  : i == first + 1 ? cp.m_combinedRollingFriction
                                                   : 0;
        setupTorsionalFrictionConstraint(row, axes[i - first], idA, idB, cp, friction, relA, relB, a.m_originalBody,
                                         b.m_originalBody, info.m_sor);
        row.m_frictionIndex = frictionIndex;
    }
}

}  // namespace eng::bt
