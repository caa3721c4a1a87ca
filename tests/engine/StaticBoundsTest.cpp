// The engine's Bullet world keeps static objects' bounds between steps; the broadphase must get exactly what
// Bullet's own per-step update would give, or pairs (and so ball paths) change.
#include <gtest/gtest.h>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/DynamicsWorld.h"

namespace {

// The same world with Bullet's own bounds update, every object every step.
class EveryStepBounds : public eng::bt::DynamicsWorld {
public:
    using DynamicsWorld::DynamicsWorld;

protected:
    void updateAabbs() override { btCollisionWorld::updateAabbs(); }
};

template <class WorldType>
struct Scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    WorldType world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape ground{{10, 0.5f, 10}};
    btBoxShape block{{0.3f, 0.3f, 0.3f}};
    btSphereShape ballShape{0.11f};
    std::vector<std::unique_ptr<btRigidBody>> blocks;
    std::unique_ptr<btRigidBody> floor, ball;

    Scene() {
        floor = Body(0, &ground, {0, -0.5f, 0});
        for (int i = 0; i < 6; ++i) blocks.push_back(Body(0, &block, {-1.5f + 0.6f * float(i), 0.3f, 2}));
        ball = Body(1, &ballShape, {0, 0.11f, 0});
        ball->setActivationState(DISABLE_DEACTIVATION);
        ball->setLinearVelocity({0.4f, 0, 3});
    }
    ~Scene() {
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }
    std::unique_ptr<btRigidBody> Body(float mass, btCollisionShape* shape, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(info);
        world.addRigidBody(body.get());
        return body;
    }
};

void ExpectSameBounds(const btCollisionObject& a, const btCollisionObject& b, int step) {
    const btBroadphaseProxy* pa = a.getBroadphaseHandle();
    const btBroadphaseProxy* pb = b.getBroadphaseHandle();
    ASSERT_TRUE(pa && pb);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(pa->m_aabbMin[k], pb->m_aabbMin[k]) << "step " << step;
        EXPECT_EQ(pa->m_aabbMax[k], pb->m_aabbMax[k]) << "step " << step;
    }
}

// Pairs as world indices in the pair cache's order, and each proxy's broadphase stage (which tree and list it is in).
std::vector<int> BroadphaseState(btDiscreteDynamicsWorld& world) {
    std::vector<int> state;
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
        for (btBroadphaseProxy* p : {pairs[i].m_pProxy0, pairs[i].m_pProxy1})
            state.push_back(static_cast<btCollisionObject*>(p->m_clientObject)->getWorldArrayIndex());
    state.push_back(-1);
    for (int i = 0; i < world.getNumCollisionObjects(); ++i)
        state.push_back(static_cast<btDbvtProxy*>(world.getCollisionObjectArray()[i]->getBroadphaseHandle())->stage);
    return state;
}

TEST(StaticBounds, BroadphaseAndBallMatchBulletsOwnUpdateThroughMovesAndReadds) {
    Scene<eng::bt::DynamicsWorld> kept;
    Scene<EveryStepBounds> every;
    int mostManifolds = 0;
    for (int step = 0; step < 120; ++step) {
        if (step == 20) {  // a static block moved in place by its owner
            for (auto* s : {&kept.blocks[2], &every.blocks[2]}) {
                btTransform t = (*s)->getWorldTransform();
                t.setOrigin(t.getOrigin() + btVector3(0.25f, 0, -0.4f));
                (*s)->setWorldTransform(t);
            }
        }
        if (step == 40) {  // taken out and put back: the new proxy starts from bare bounds
            kept.world.removeRigidBody(kept.blocks[4].get());
            kept.world.addRigidBody(kept.blocks[4].get());
            every.world.removeRigidBody(every.blocks[4].get());
            every.world.addRigidBody(every.blocks[4].get());
        }
        if (step == 60) {  // pairs refreshed twice without a step (as queries may): proxies move to the fixed tree
            for (int twice = 0; twice < 2; ++twice) {
                kept.world.computeOverlappingPairs();
                every.world.computeOverlappingPairs();
            }
        }
        kept.world.stepSimulation(0.02f, 0, 0.02f);
        every.world.stepSimulation(0.02f, 0, 0.02f);
        ExpectSameBounds(*kept.floor, *every.floor, step);
        for (size_t i = 0; i < kept.blocks.size(); ++i) ExpectSameBounds(*kept.blocks[i], *every.blocks[i], step);
        ExpectSameBounds(*kept.ball, *every.ball, step);
        ASSERT_EQ(BroadphaseState(kept.world), BroadphaseState(every.world)) << "step " << step;
        const btVector3 a = kept.ball->getWorldTransform().getOrigin(), b = every.ball->getWorldTransform().getOrigin();
        ASSERT_EQ(a, b) << "step " << step;
        mostManifolds = std::max(mostManifolds, kept.dispatcher.getNumManifolds());
    }
    // The ball reached the blocks, so their pairs were in play.
    EXPECT_GT(mostManifolds, 1);
}

}  // namespace
