// Per-frame cost of the single-player scene ("SingleMatchMode") on the hole with two moving platforms and a spinner
// (Test_Platforms), the ball rolling back and forth on the tee green, against Bullet stepping the same bodies directly:
// the same green and cup meshes, boxes, trigger volumes, kinematic platforms and a spinner moved each frame, and a
// dynamic ball. Both run alternately in one process and are reported as a ratio, so machine noise mostly cancels.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/course/CourseMeshes.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/level/Level.h"
#include "game/scenes/SingleMatchModeScene.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

btVector3 Bt(const eng::Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion Bt(const eng::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

// The same hole in a bare Bullet world.
class BareBullet {
public:
    explicit BareBullet(const golf::CourseData& c)
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        world_.setGravity({0, -9.81f, 0});
        for (size_t i = 0; i < c.greens.size(); ++i)
            AddMesh(*golf::CourseMeshes::Green(c.greens[i], i == c.cupGreen ? &c.cup : nullptr));
        AddMesh(*golf::CourseMeshes::Cup(c.cup, c.greens[c.cupGreen]));
        for (const auto& s : c.solids) Add(Box(s.box.size), s.box.position, s.box.rotation, 0, false);
        for (const auto& v : c.outOfBounds) Add(Box(v.box.size), v.box.position, v.box.rotation, 0, true);
        for (const auto& z : c.aiZones) Add(Box(z.box.size), z.box.position, z.box.rotation, 0, true);
        for (const auto& z : c.cameraZones)
            for (const auto& b : z.colliders) Add(Box(b.size), b.position, b.rotation, 0, true);
        eng::Vector3 cup(c.cup.position.x, c.CupHeight() - c.cup.depth + 0.075f, c.cup.position.y);
        Add(Box({c.cup.radius * 1.4f, 0.15f, c.cup.radius * 1.4f}), cup, {0, 0, 0}, 0, true);
        for (const auto& e : c.elements) {
            btRigidBody* body = Add(Box(e.box.size), e.box.position, e.box.rotation, 0, false);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
            movers_.push_back(body);
        }
        auto* sphere = new btSphereShape(0.11f);
        shapes_.emplace_back(sphere);
        ball_ = Add(sphere, c.tee, {0, 0, 0}, 1, false);
        ball_->setActivationState(DISABLE_DEACTIVATION);
        ball_->setCcdMotionThreshold(0.05f);
        ball_->setCcdSweptSphereRadius(0.1f);
    }
    ~BareBullet() {
        for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i) {
            btCollisionObject* o = world_.getCollisionObjectArray()[i];
            world_.removeCollisionObject(o);
            delete o;
        }
    }
    // Platforms slide and the spinner turns by a frame's worth, as the components do, then the world steps.
    void Frame(float dt) {
        for (size_t i = 0; i < movers_.size(); ++i) {
            btTransform t = movers_[i]->getWorldTransform();
            if (i == 0)
                t.setOrigin(t.getOrigin() + btVector3(dt, 0, 0));
            else if (i == 1)
                t.setOrigin(t.getOrigin() + btVector3(0, 0.75f * dt, 0));
            else
                t.setRotation(t.getRotation() * btQuaternion(btVector3(0, 1, 0), -dt));
            movers_[i]->getMotionState()->setWorldTransform(t);
        }
        world_.stepSimulation(dt, 20, 0.02f);
    }
    float BallHeight() const { return ball_->getWorldTransform().getOrigin().y(); }
    void Push(const eng::Vector3& v) { ball_->setLinearVelocity(Bt(v)); }

private:
    btCollisionShape* Box(const eng::Vector3& size) {
        shapes_.emplace_back(new btBoxShape(Bt(size * 0.5f)));
        return shapes_.back().get();
    }
    void AddMesh(const eng::Mesh& mesh) {
        auto tri = std::make_unique<btTriangleMesh>();
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            tri->addTriangle(Bt(mesh.vertices[mesh.indices[i]]), Bt(mesh.vertices[mesh.indices[i + 1]]),
                             Bt(mesh.vertices[mesh.indices[i + 2]]));
        shapes_.emplace_back(new btBvhTriangleMeshShape(tri.get(), true));
        meshes_.push_back(std::move(tri));
        Add(shapes_.back().get(), {0, 0, 0}, {0, 0, 0}, 0, false);
    }
    btRigidBody* Add(btCollisionShape* shape, const eng::Vector3& at, const eng::Vector3& euler, float mass,
                     bool trigger) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btTransform t(Bt(eng::Euler(euler)), Bt(at));
        states_.emplace_back(new btDefaultMotionState(t));
        auto* body = new btRigidBody(mass, states_.back().get(), shape, inertia);
        if (trigger) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // The engine's surface defaults, so both balls roll and stop alike.
        using D = eng::PhysicsMaterialDefaults;
        body->setFriction(D::friction);
        body->setRollingFriction(D::rollingFriction);
        body->setSpinningFriction(D::spinningFriction);
        body->setRestitution(D::bounciness);
        world_.addRigidBody(body);
        return body;
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::unique_ptr<btMotionState>> states_;
    std::vector<btRigidBody*> movers_;
    btRigidBody* ball_ = nullptr;
};

void BM_PlatformsHoleFrame(benchmark::State& state) {
    eng::Log::SetEcho(false);
    auto parsed = golf::LoadCourseFile(golf::FindContentDir() / "courses/Test_Platforms.json");
    if (!parsed.ok()) {
        state.SkipWithError(parsed.error.c_str());
        return;
    }
    golf::RegisterCourses(golf::FindContentDir());
    golf::SingleMatchModeScene::Register();
    golf::MatchInfo::SetModeType = golf::MatchInfo::ModeType::SinglePlayer;
    golf::MatchInfo::LevelToLoad = "Test_Platforms";
    eng::World world;
    world.LoadSceneNow(golf::SingleMatchModeScene::Name);
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    if (!golf::Level::Instance) {
        state.SkipWithError("the hole did not load");
        return;
    }
    BareBullet bare(*parsed.course);
    eng::Rigidbody* ball = golf::BallBehaviour::LocalPlayerInstance->cachedRigidbody;

    // Both balls get the same push every three seconds, alternately up and down the tee green.
    int frame = 0;
    auto push = [&] {
        const eng::Vector3 v(0, 0, (frame / 180) % 2 ? -2.0f : 2.0f);
        ball->SetKinematic(false);
        ball->SetVelocity(v);
        bare.Push(v);
    };

    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        if (frame++ % 180 == 0) push();
        auto t0 = Clock::now();
        world.Step(kFrame);
        auto t1 = Clock::now();
        bare.Frame(kFrame);
        auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // Both balls must still be on the green for the comparison to hold.
    state.counters["ball_y"] = ball->position().y;
    state.counters["bare_ball_y"] = bare.BallHeight();
    state.counters["ratio_vs_bare_bullet"] = engineSeconds / bareSeconds;
    state.counters["us_per_frame"] = engineSeconds * 1e6 / double(state.iterations());
    state.counters["bare_us_per_frame"] = bareSeconds * 1e6 / double(state.iterations());
}

BENCHMARK(BM_PlatformsHoleFrame)->UseManualTime()->MinTime(2.0);

}  // namespace
