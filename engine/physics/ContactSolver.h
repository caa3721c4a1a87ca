#pragma once
// Bullet's contact solver with the rolling friction of each contact turned to the way the bodies roll. Bullet
// resists rolling about two tangent axes fixed in the world, each clamped on its own, so the smaller part of a
// diagonal roll dies first and a ball on a flat green curves towards the nearest world axis. Here one row resists
// about the axis the bodies roll about, so the clamp acts on the whole roll. Internal to engine/physics.
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace eng::bt {

class ContactSolver : public btSequentialImpulseConstraintSolver {
protected:
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;

private:
    void AlignRollingFriction(int first, int end, const btContactSolverInfo& info);
};

}  // namespace eng::bt
