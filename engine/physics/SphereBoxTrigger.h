#pragma once
// Overlap of a sphere and a box when either is a trigger, as an exact closest-point test: the ball always sits
// inside some trigger volume, and Bullet would run its general convex test (GJK and EPA) on every such pair each
// step. Solid sphere-box pairs keep Bullet's own algorithm. Internal to engine/physics.
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace eng::bt {

// One contact point while the sphere reaches into the box (its distance negative), none otherwise; a centre
// inside the box is pushed out through the nearest face.
class SphereBoxTrigger : public btCollisionAlgorithm {
public:
    SphereBoxTrigger(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                     const btCollisionObjectWrapper* w1, bool sphereSecond);
    ~SphereBoxTrigger() override;
    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    btPersistentManifold* manifold_;
    bool sphereSecond_;
};

// Picks the trigger test for sphere-box pairs with a trigger on either side, Bullet's for the rest.
class SphereBoxDispatch : public btCollisionAlgorithmCreateFunc {
public:
    // Registers itself for both orders of the pair; must outlive the dispatcher.
    SphereBoxDispatch(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config);
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override;

private:
    btCollisionAlgorithmCreateFunc* sphereBox_;  // Bullet's, for solid pairs
    btCollisionAlgorithmCreateFunc* boxSphere_;
};

}  // namespace eng::bt
