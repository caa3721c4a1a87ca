/*
 * Reports the contact between a sphere and a box by finding the point of the box closest to the
 * sphere's centre. SphereBoxDispatch registers itself with the dispatcher for both orders of the
 * pair and, when asked for an algorithm, either forwards to Bullet's own or builds a
 * SphereBoxTrigger. That object remembers which side the sphere is on and rebuilds its manifold in
 * each processCollision call.
 */
#include "engine/physics/SphereBoxTrigger.h"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace eng::bt {

// Takes a manifold from the dispatcher for the life of this object; the destructor gives it back,
// so the dispatcher must still exist then.
SphereBoxTrigger::SphereBoxTrigger(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                                   const btCollisionObjectWrapper* w1, bool sphereSecond)
    : btCollisionAlgorithm(ci),
      manifold_(m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject())),
      sphereSecond_(sphereSecond) {}

SphereBoxTrigger::~SphereBoxTrigger() { m_dispatcher->releaseManifold(manifold_); }

void SphereBoxTrigger::getAllContactManifolds(btManifoldArray& manifolds) { manifolds.push_back(manifold_); }

void SphereBoxTrigger::processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                                        const btDispatcherInfo&, btManifoldResult* result) {
    const btCollisionObjectWrapper* sphereWrap = sphereSecond_ ? w1 : w0;
    const btCollisionObjectWrapper* boxWrap = sphereSecond_ ? w0 : w1;
    const btScalar r = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape())->getRadius();
    // Bullet keeps a box's margin inside its extents, so these are the box as given.
    const btVector3 half = static_cast<const btBoxShape*>(boxWrap->getCollisionShape())->getHalfExtentsWithMargin();
    const btTransform& box = boxWrap->getWorldTransform();
    const btVector3 centre = sphereWrap->getWorldTransform().getOrigin();
    const btVector3 local = box.invXform(centre);

    result->setPersistentManifold(manifold_);
    // Old points are dropped first, since the contact is computed afresh and a pair that has
    // parted must end with none.
    manifold_->clearManifold();
    btVector3 closest = local;
    // Example: with half extents of 1, a centre at (3, 0, 0) clamps to (1, 0, 0); a radius of 2.5
    // then gives distance 2 - 2.5 = -0.5.
    for (int i = 0; i < 3; ++i) closest[i] = std::clamp(local[i], -half[i], half[i]);
    btVector3 normal;  // box-local, from the box towards the sphere's centre
    btScalar distance;
    // Clamping leaves a component within the box unchanged, so equality means the centre is inside
    // or on the surface. That case needs its own branch because a zero vector has no direction to
    // normalise.
    if (closest != local) {
        const btVector3 out = local - closest;
        const btScalar len = out.length();
        normal = out / len;
        distance = len - r;
    } else {
        // The centre is inside: the nearest face is the way out.
        int axis = 0;
        btScalar depth = BT_LARGE_FLOAT;
        for (int i = 0; i < 3; ++i) {
            // Example: half extents (1, 2, 3) and centre (-0.8, 0, 0) give depths 0.2, 2 and 3, so
            // the way out is -x, and a radius of 0.5 makes the distance -0.7. On a tie the lower
            // axis wins.
            const btScalar d = half[i] - std::abs(local[i]);
            if (d < depth) {
                depth = d;
                axis = i;
            }
        }
        normal = btVector3(0, 0, 0);
        normal[axis] = local[axis] < 0 ? -1 : 1;
        closest[axis] = normal[axis] * half[axis];
        distance = -depth - r;
    }
    if (distance < 0) {
        const btVector3 n = box.getBasis() * normal;
        // Bullet expects the normal to point from body B to body A and the point to lie on B, so
        // both change with the order of the pair.
        if (sphereSecond_)
            result->addContactPoint(-n, centre - n * r, distance);  // the sphere is body B
        else
            result->addContactPoint(n, box(closest), distance);
    }
    result->refreshContactPoints();
}

SphereBoxDispatch::SphereBoxDispatch(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config)
    : sphereBox_(config.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE)),
      boxSphere_(config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE)) {
    // The lookups above read the configuration, not the dispatcher, so sphereBox_ and boxSphere_
    // hold Bullet's functions and forwarding does not come back here.
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, this);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, this);
}

btCollisionAlgorithm* SphereBoxDispatch::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                  const btCollisionObjectWrapper* w0,
                                                                  const btCollisionObjectWrapper* w1) {
    const bool sphereSecond = w1->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    if (w0->getCollisionObject()->hasContactResponse() && w1->getCollisionObject()->hasContactResponse())
        return (sphereSecond ? boxSphere_ : sphereBox_)->CreateCollisionAlgorithm(ci, w0, w1);
    // Bullet destroys an algorithm and returns its memory through the dispatcher, so it has to be
    // allocated there and not with plain new.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereBoxTrigger));
    return new (memory) SphereBoxTrigger(ci, w0, w1, sphereSecond);
}

}  // namespace eng::bt
