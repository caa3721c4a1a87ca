// Per-frame cost of the single-player scene ("SingleMatchMode") on a hole with moving elements, the ball rolling back
// and forth on the tee green, against Bullet stepping the same bodies directly: the same green and cup meshes, boxes,
// trigger volumes, kinematic elements moved each frame, and a dynamic ball. Two anchors: bare Bullet, and Bullet
// doing the engine's contact work (internal-edge info on the meshes, the contact-added callback that smooths seams
// and averages the materials, the smoothing of speculative contacts). All three run alternately in one process
// and are reported as ratios, so machine noise mostly cancels.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/MeshContacts.h"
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

// The same hole in a Bullet world of its own; with the engine's contact work or bare.
class BareBullet {
public:
    BareBullet(const golf::CourseData& c, bool contactWork) : dispatcher_(&config_), contactWork_(contactWork) {
        if (contactWork) {
            world_ = std::make_unique<eng::bt::DynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
            gContactAddedCallback = &eng::bt::OnContactAdded;
        } else {
            world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
        }
        world_->setGravity({0, -9.81f, 0});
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
        // As the course builds them: moving elements are kinematic solids, the others triggers (RotateTo none).
        for (const auto& e : c.elements) {
            if (std::holds_alternative<golf::RotateToData>(e.settings)) continue;
            const bool moves = std::holds_alternative<golf::MovingPlatformData>(e.settings) ||
                               std::holds_alternative<golf::RotateObjectData>(e.settings);
            btRigidBody* body = Add(Box(e.box.size), e.box.position, e.box.rotation, 0, !moves);
            if (!moves) continue;
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
            movers_.push_back({body, "Elements/" + e.name, nullptr});
        }
        auto* sphere = new btSphereShape(0.11f);
        shapes_.emplace_back(sphere);
        ball_ = Add(sphere, c.tee, {0, 0, 0}, 1, false);
        ball_->setActivationState(DISABLE_DEACTIVATION);
        ball_->setCcdMotionThreshold(0.05f);
        ball_->setCcdSweptSphereRadius(0.1f);
    }
    ~BareBullet() {
        for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
            btCollisionObject* o = world_->getCollisionObjectArray()[i];
            world_->removeCollisionObject(o);
            delete o;
        }
    }
    // The moving elements follow the engine's, which the game's components drive.
    void Follow(const eng::GameObject& course) {
        for (Mover& m : movers_) m.source = course.transform().Find(m.path);
    }
    // The elements take the engine's poses of this frame, then the world steps.
    void Frame(float dt) {
        for (Mover& m : movers_)
            if (m.source)
                m.body->getMotionState()->setWorldTransform(
                    btTransform(Bt(m.source->rotation()), Bt(m.source->position())));
        world_->stepSimulation(dt, 20, 0.02f);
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
        auto* shape = new btBvhTriangleMeshShape(tri.get(), true);
        shapes_.emplace_back(shape);
        meshes_.push_back(std::move(tri));
        if (contactWork_) {
            edgeInfo_.push_back(std::make_unique<btTriangleInfoMap>());
            btGenerateInternalEdgeInfo(shape, edgeInfo_.back().get());
            shape->setMargin(0.005f);  // the engine's mesh margin
        }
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
        if (contactWork_)
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // The engine's surface defaults, so both balls roll and stop alike.
        using D = eng::PhysicsMaterialDefaults;
        body->setFriction(D::friction);
        body->setRollingFriction(D::rollingFriction);
        body->setSpinningFriction(D::spinningFriction);
        body->setRestitution(D::bounciness);
        world_->addRigidBody(body);
        return body;
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    bool contactWork_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btTriangleInfoMap>> edgeInfo_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::unique_ptr<btMotionState>> states_;
    struct Mover {
        btRigidBody* body;
        std::string path;
        const eng::Transform* source;
    };
    std::vector<Mover> movers_;
    btRigidBody* ball_ = nullptr;
};

void BM_HoleFrame(benchmark::State& state, const char* course) {
    eng::Log::SetEcho(false);
    auto parsed = golf::LoadCourseFile(golf::FindContentDir() / "courses" / (std::string(course) + ".json"));
    if (!parsed.ok()) {
        state.SkipWithError(parsed.error.c_str());
        return;
    }
    golf::RegisterCourses(golf::FindContentDir());
    if (!eng::World::HasScene(golf::SingleMatchModeScene::Name)) golf::SingleMatchModeScene::Register();
    golf::MatchInfo::SetModeType = golf::MatchInfo::ModeType::SinglePlayer;
    golf::MatchInfo::LevelToLoad = course;
    eng::World world;
    world.LoadSceneNow(golf::SingleMatchModeScene::Name);
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    if (!golf::Level::Instance) {
        state.SkipWithError("the hole did not load");
        return;
    }
    BareBullet bare(*parsed.course, false), same(*parsed.course, true);
    bare.Follow(golf::Level::Instance->gameObject());
    same.Follow(golf::Level::Instance->gameObject());
    eng::Rigidbody* ball = golf::BallBehaviour::LocalPlayerInstance->cachedRigidbody;

    // All balls get the same push every three seconds, alternately up and down the tee green.
    int frame = 0;
    auto push = [&] {
        const eng::Vector3 v(0, 0, (frame / 180) % 2 ? -2.0f : 2.0f);
        ball->SetKinematic(false);
        ball->SetVelocity(v);
        bare.Push(v);
        same.Push(v);
    };

    double engineSeconds = 0, bareSeconds = 0, sameSeconds = 0;
    for (auto _ : state) {
        if (frame++ % 180 == 0) push();
        auto t0 = Clock::now();
        world.Step(kFrame);
        auto t1 = Clock::now();
        bare.Frame(kFrame);
        auto t2 = Clock::now();
        same.Frame(kFrame);
        auto t3 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        sameSeconds += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // The balls must still be on the green for the comparison to hold.
    state.counters["ball_y"] = ball->position().y;
    state.counters["bare_ball_y"] = bare.BallHeight();
    state.counters["same_ball_y"] = same.BallHeight();
    state.counters["ratio_vs_bare_bullet"] = engineSeconds / bareSeconds;
    state.counters["ratio_vs_same_work"] = engineSeconds / sameSeconds;
    state.counters["us_per_frame"] = engineSeconds * 1e6 / double(state.iterations());
    state.counters["bare_us_per_frame"] = bareSeconds * 1e6 / double(state.iterations());
    state.counters["same_us_per_frame"] = sameSeconds * 1e6 / double(state.iterations());
}

// GOLF_BENCH_FRAMES=N runs exactly N frames instead of two seconds, so that instruction counts (callgrind) of two
// runs can be subtracted to leave out the hole's loading.
const bool registered = [] {
    for (const char* course : {"Test_Platforms", "Test_Pads", "Space1_6"}) {
        auto* b = benchmark::RegisterBenchmark(("BM_HoleFrame/" + std::string(course)).c_str(), BM_HoleFrame, course);
        b->UseManualTime();
        if (const char* frames = std::getenv("GOLF_BENCH_FRAMES"))
            b->Iterations(std::atoi(frames));
        else
            b->MinTime(2.0);
    }
    return true;
}();

}  // namespace
