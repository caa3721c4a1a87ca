// One physics step of six rolling balls on a mesh green through the engine (World::Step of 0.02 s with six
// Rigidbody components) against Bullet's own stepSimulation of the same world built directly with Bullet, twice:
// bare, and doing the engine's contact work (the contact-added callback that smooths mesh seams and averages the
// materials, the smoothing of speculative contacts). All are timed alternately in one run and reported as ratios,
// so machine noise mostly cancels.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MeshContacts.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBalls = 6;
constexpr float kRadius = 0.11f;
// At 0.02 s a step, one round is 3 s of simulated rolling.
constexpr int kStepsPerRound = 150;  // then the balls are shot again, so they keep rolling

// Built on the first call and shared afterwards, so all three scenes collide with the same
// vertices and indices, and the build falls outside the timed loop.
std::shared_ptr<const eng::Mesh> Green() {
    static const std::shared_ptr<const eng::Mesh> mesh = eng::Mesh::Grid(30, 30, 60, 60);
    return mesh;
}

eng::Vector3 Start(int i) { return {-2.5f + float(i), kRadius, -5}; }
// Sideways speed grows by 0.4 with the index, so neighbours, which start 1 apart, drift away from
// each other: ball 0 leaves with (-0.8, 0, 3), ball 5 with (1.2, 0, 5.5).
eng::Vector3 Shot(int i) { return {0.4f * float(i - 2), 0, 3.0f + 0.5f * float(i)}; }

// The engine's side: a world with a mesh green and six balls.
struct EngineScene {
    eng::World world;
    std::vector<eng::Rigidbody*> balls;
    EngineScene() {
        world.CreateObject("green").AddComponent<eng::MeshCollider>().SetMesh(Green());
        for (int i = 0; i < kBalls; ++i) {
            eng::GameObject& o = world.CreateObject("ball" + std::to_string(i));
            o.transform().SetPosition(Start(i));
            balls.push_back(&o.AddComponent<eng::Rigidbody>());
            o.AddComponent<eng::SphereCollider>().SetRadius(kRadius);
        }
        // One untimed step, so that first-step work stays out of the measurement.
        world.Step(eng::Time::fixedDeltaTime);
    }
    void Shoot() {
        for (int i = 0; i < kBalls; ++i) {
            balls[size_t(i)]->SetPosition(Start(i));
            balls[size_t(i)]->SetVelocity(Shot(i));
            balls[size_t(i)]->SetAngularVelocity(eng::vec3::zero);
        }
    }
};

// The same world straight on Bullet: the same shapes, materials, damping and continuous detection; with the
// engine's contact work or bare.
struct BulletScene {
    // Order matters: the dispatcher takes the address of config, and the world keeps pointers to
    // these four, so they are declared before it and outlive it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> worldPtr;
    btDiscreteDynamicsWorld& world;
    btTriangleMesh triangles{true, false};
    std::unique_ptr<btBvhTriangleMeshShape> greenShape;
    // The green's shape keeps a pointer to this map, so it has to live as long as the world is
    // stepped.
    btTriangleInfoMap edgeInfo;
    std::unique_ptr<btRigidBody> green;
    btSphereShape ball{kRadius};
    std::array<std::unique_ptr<btRigidBody>, kBalls> balls;

    explicit BulletScene(bool contactWork)
        : worldPtr(contactWork ? std::make_unique<eng::bt::DynamicsWorld>(&dispatcher, &broadphase, &solver, &config)
                               : std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config)),
          world(*worldPtr) {
        // This pointer is global to Bullet and so is seen by the bare world too. Bullet calls it
        // just for contacts where a body carries CF_CUSTOM_MATERIAL_CALLBACK, which Material
        // leaves unset in the bare scene.
        if (contactWork) gContactAddedCallback = &eng::bt::OnContactAdded;
        const eng::Mesh& mesh = *Green();
        // `false` appends without looking for duplicates, which keeps Bullet's vertex numbers
        // equal to the mesh's; the index triples below rely on that.
        for (auto& v : mesh.vertices) triangles.findOrAddVertex({v.x, v.y, v.z}, false);
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            triangles.addTriangleIndices(int(mesh.indices[i]), int(mesh.indices[i + 1]), int(mesh.indices[i + 2]));
        greenShape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
        // Needs the finished triangles and shape, since it walks them to find neighbouring edges.
        btGenerateInternalEdgeInfo(greenShape.get(), &edgeInfo);
        greenShape->setMargin(0.005f);
        // Mass 0 makes the body static.
        green = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, greenShape.get()));
        Material(*green, contactWork);
        world.addRigidBody(green.get());
        btVector3 inertia;
        ball.calculateLocalInertia(1, inertia);
        for (auto& b : balls) {
            b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &ball, inertia));
            Material(*b, contactWork);
            // Without this Bullet would put slow balls to sleep, and late steps of a round would
            // get cheaper.
            b->setActivationState(DISABLE_DEACTIVATION);
            // Bullet scales velocity by (1 - damping)^dt, so a per-step loss has to be converted
            // to a per-second one: 1 - 0.999^50 is about 0.049, which gives back a factor of 0.999
            // for each 0.02 s step. Linear damping stays 0.
            b->setDamping(0, 1 - std::pow(1 - 0.05f * 0.02f, 1 / 0.02f));
            // The sweep starts once a ball moves more than 0.055 in a step, which is 2.75 per
            // second at 0.02 s; even the slowest shot, about 3.1, begins above that.
            b->setCcdMotionThreshold(0.5f * kRadius);
            b->setCcdSweptSphereRadius(0.5f * kRadius);
            world.addRigidBody(b.get());
        }
        // Comes after the bodies are added: the call also hands the new gravity to the bodies
        // already in the world, replacing the default they received on joining.
        world.setGravity({0, -9.81f, 0});
    }
    static void Material(btRigidBody& b, bool contactWork) {
        if (contactWork) b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        b.setFriction(eng::PhysicsMaterialDefaults::friction);
        b.setRollingFriction(eng::PhysicsMaterialDefaults::rollingFriction);
        b.setSpinningFriction(eng::PhysicsMaterialDefaults::spinningFriction);
    }
    void Shoot() {
        for (int i = 0; i < kBalls; ++i) {
            eng::Vector3 p = Start(i), v = Shot(i);
            balls[size_t(i)]->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            // Bullet keeps this second pose for interpolation and prediction; left alone, it would
            // still hold the place where the last round ended.
            balls[size_t(i)]->setInterpolationWorldTransform(balls[size_t(i)]->getWorldTransform());
            balls[size_t(i)]->setLinearVelocity({v.x, v.y, v.z});
            balls[size_t(i)]->setAngularVelocity({0, 0, 0});
        }
    }
};

void BM_PhysicsStepSixBalls(benchmark::State& state) {
    eng::Log::SetEcho(false);
    EngineScene engine;
    BulletScene bullet(false), same(true);
    double engineSeconds = 0, bulletSeconds = 0, sameSeconds = 0;
    int step = 0;
    for (auto _ : state) {
        // True on the first pass, then every 150th. All three scenes are shot together and before
        // the clock is read, so they stay comparable and resetting costs nothing in the figures.
        if (step++ % kStepsPerRound == 0) {
            engine.Shoot();
            bullet.Shoot();
            same.Shoot();
        }
        auto t0 = Clock::now();
        engine.world.Step(eng::Time::fixedDeltaTime);
        auto t1 = Clock::now();
        // With 0 substeps allowed, Bullet takes exactly one step of the given length instead of
        // accumulating time, so rounding can't turn a call into no step or two.
        bullet.world.stepSimulation(eng::Time::fixedDeltaTime, 0, eng::Time::fixedDeltaTime);
        auto t2 = Clock::now();
        same.world.stepSimulation(eng::Time::fixedDeltaTime, 0, eng::Time::fixedDeltaTime);
        auto t3 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bulletSeconds += std::chrono::duration<double>(t2 - t1).count();
        sameSeconds += std::chrono::duration<double>(t3 - t2).count();
        // The benchmark's own time is the engine's share alone; the two Bullet steps show up just
        // in the counters.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    benchmark::DoNotOptimize(engine.balls[0]->position());
    state.counters["ratio_vs_bullet"] = engineSeconds / bulletSeconds;
    // Above 1 the engine is slower. This ratio leaves out the contact work both sides do, so what
    // remains is the engine's own overhead.
    state.counters["ratio_vs_same_work"] = engineSeconds / sameSeconds;
    state.counters["same_work_us"] = sameSeconds * 1e6 / double(state.iterations());
    state.counters["engine_us"] = engineSeconds * 1e6 / double(state.iterations());
    state.counters["bullet_us"] = bulletSeconds * 1e6 / double(state.iterations());
}

// The two seconds count engine time, so the run lasts longer on the wall clock.
BENCHMARK(BM_PhysicsStepSixBalls)->UseManualTime()->MinTime(2.0);

}  // namespace
