/*
 * Keeps a Bullet world in line with the engine's colliders and rigidbodies and turns its results
 * into transforms, events and query answers. Adding, removing or changing something mostly just
 * marks it dirty; the next Sync takes up structure, then parameters, then poses. A step runs Sync,
 * the Bullet simulation, WriteBack and CollectContacts, in that order, while ray and overlap
 * queries run Sync alone, without using up pending forces. A solid collider is either part of its
 * Rigidbody's shape or has a Bullet object of its own; a trigger has its own. Pairs of collider
 * ids remembered from the last step decide which events are sent.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/MeshContacts.h"
#include "engine/physics/RayQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereBoxTrigger.h"

namespace eng {
namespace {

// Flags in a Bullet object's user index; its user index 2 holds the id of the Rigidbody it moves with.
constexpr int kMovesWithBody = 1;  // part of, or following, a Rigidbody
constexpr int kIsBody = 2;         // the user pointer is a Rigidbody, else a Collider

// Solid contacts closer than this count as touching for OnCollisionEnter.
constexpr float kTouchDistance = 0.01f;
// Ray queries cut their reach to this, so an infinite maxDistance still gives a finite end point.
constexpr float kMaxRayLength = 1e5f;

// Once installed, this replaces Bullet's own group and mask test, so it has to check the layers
// itself. Bullet asks it when a pair is about to form; pairs that already exist are not judged
// again until an object is removed and added.
struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides must accept each other. A body without colliders is added with group 0 and
        // mask 0, so it fails here against everything.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // Colliders without a rigidbody never meet each other, even when their transforms move them;
        // nor do the parts of one body.
        if (!((a->getUserIndex() | b->getUserIndex()) & kMovesWithBody)) return false;
        // Two solids that neither fall nor get pushed have nothing to resolve; a trigger still hears a kinematic
        // body. A body changing mode is added to the world again, so its pairs are filtered anew.
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject() && a->hasContactResponse() &&
            b->hasContactResponse())
            return false;
        // Index 2 is 0 for an object that follows no body. A trigger following body 7 and body 7
        // itself both carry 7 and never pair, while body 7 and a plain collider (0) do.
        return a->getUserIndex2() == 0 || a->getUserIndex2() != b->getUserIndex2();
    }
};

void ApplyMaterial(btCollisionObject& o, const PhysicsMaterial& m) {
    o.setFriction(m.friction);
    o.setRestitution(m.bounciness);
    o.setRollingFriction(m.rollingFriction);
    o.setSpinningFriction(m.spinningFriction);
}

// Bullet poses carry no scale, so the scale is built into the shape and only the centre offset is
// multiplied by it here. An unrotated collider with centre (0, 1, 0) and scale (1, 2, 1) sits 2
// units above its transform.
btTransform ColliderPose(const Collider& c, Vector3 center) {
    const Transform& t = c.transform();
    Quaternion q = t.rotation();
    return bt::Pose(t.position() + q * (center * t.lossyScale()), q);
}

// Bullet damps as v *= (1 - d)^dt; this gives v *= 1 - drag * step per step.
float BulletDamping(float drag) {
    const float dt = Time::fixedDeltaTime;
    // With drag 0.5 and a step of 0.02 the base is 0.99, and 0.99^50 is about 0.605, so d is about
    // 0.395; Bullet's (1 - d)^0.02 then gives 0.99 again. A drag of 1 / dt or more is clamped to a
    // base of 0, which makes d = 1 and stops the motion entirely.
    return 1.0f - std::pow(std::max(0.0f, 1.0f - drag * dt), 1.0f / dt);
}

// Bullet's default pools hold 4,096 manifolds and 4,096 pair algorithms (several MiB cleared at start-up); a hole
// has a few dozen pairs, and Bullet takes any beyond a pool from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// Members are constructed in this order, and the world keeps plain pointers to the dispatcher,
// broadphase, solver and configuration, so those must stay declared above it.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    bt::SphereBoxDispatch sphereBox{dispatcher, config};
    btDbvtBroadphase broadphase;
    bt::ContactSolver solver;
    bt::DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;
    btEmptyShape empty;  // shape of a body without colliders
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), bullet_(std::make_unique<Bullet>()) {
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), LayerMask::Everything);
    bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
    bullet_->world.setGravity(bt::ToBt(gravity_));
    bullet_->world.getSolverInfo().m_restitutionVelocityThreshold = PhysicsMaterialDefaults::bounceThreshold;
    // Friction along two tangents that ContactSolver chooses each step; with Bullet's one, a contact that does not
    // slip is held along a world axis only.
    bullet_->world.getSolverInfo().m_solverMode |=
        SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
    // This is one global pointer for all Bullet worlds in the process. Bullet calls it only when
    // one of the two objects has CF_CUSTOM_MATERIAL_CALLBACK, which is why both AttachStandalone
    // and RebuildBody set that flag.
    gContactAddedCallback = &bt::OnContactAdded;
    // The hook captures this, so the destructor has to remove it before anything else goes.
    hook_ = world.AddHook(FramePhase::PhysicsStep, [this](float dt) { Step(dt); });
}

// Colliders and rigidbodies may outlive the physics world, so each is cut loose and its back
// pointers cleared. Every object leaves the Bullet world before it is destroyed, because Bullet
// holds only raw pointers to it.
PhysicsWorld::~PhysicsWorld() {
    world_.RemoveHook(hook_);
    for (Rigidbody* rb : bodies_) {
        RemoveBodyFromWorld(rb);
        rb->body_.reset();
        rb->compound_.reset();
        rb->members_.clear();
        rb->physics_ = nullptr;
        rb->id_ = 0;
    }
    for (Collider* c : colliders_) {
        DetachStandalone(c);
        c->member_ = nullptr;
        c->physics_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Get(World& world) {
    if (auto* p = world.Service<PhysicsWorld>()) return *p;
    return world.AddService(std::make_shared<PhysicsWorld>(world));
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return bullet_->world; }

// Bodies carry BT_DISABLE_WORLD_GRAVITY and a gravity of their own, so setting it on the Bullet
// world does not reach them. Marking the parameters dirty lets ApplyParams hand out the new value
// at the next sync.
void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    bullet_->world.setGravity(bt::ToBt(g));
    for (Rigidbody* rb : bodies_) rb->paramsDirty_ = true;
}

// LayerFilter tests both directions, so both masks are changed together and the table stays
// symmetric: ignoring layers 3 and 5 clears bit 5 of mask 3 and bit 3 of mask 5. Layer numbers
// wrap at 32, so 33 means layer 1.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    layerA &= 31;
    layerB &= 31;
    if (ignore) {
        layerMasks_[layerA] &= ~(1 << layerB);
        layerMasks_[layerB] &= ~(1 << layerA);
    } else {
        layerMasks_[layerA] |= 1 << layerB;
        layerMasks_[layerB] |= 1 << layerA;
    }
    // Re-add everything so the broadphase drops or finds the pairs.
    for (Rigidbody* rb : bodies_) rb->dirty_ = true;
    // The shape is kept, so the next SyncCollider only has to wrap it in a new object. Until that
    // sync these colliders are absent from the Bullet world.
    for (Collider* c : colliders_) DetachStandalone(c);
    structureDirty_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return (layerMasks_[layerA & 31] & (1 << (layerB & 31))) == 0;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider* c) {
    // Colliders and bodies draw from one rising counter. A collider that is removed and added
    // again gets a new id, so pairs remembered under its old id cannot be taken for it.
    c->id_ = nextId_++;
    colliders_.push_back(c);  // ids grow, so the list stays sorted
    structureDirty_ = true;
}

// Takes the collider out of its body, the Bullet world and the list, in that order, and only then
// sends events. Removing one that is not registered does nothing.
void PhysicsWorld::Remove(Collider* c) {
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), c->id_,
                               [](const Collider* x, int id) { return x->id_ < id; });
    if (at == colliders_.end() || *at != c) return;
    if (Rigidbody* rb = c->member_) {
        RemoveBodyFromWorld(rb);  // its shape points at this collider's
        // The other parts of the body come back at the next sync, when RebuildBody makes a shape
        // without this collider.
        rb->dirty_ = true;
        rb->members_.erase(std::remove(rb->members_.begin(), rb->members_.end(), c), rb->members_.end());
        c->member_ = nullptr;
        c->childIndex_ = -1;
    }
    DetachStandalone(c);
    colliders_.erase(at);
    structureDirty_ = true;
    // This comes last because it runs game callbacks, which may add or remove colliders
    // themselves; by now the list and the body are consistent again and the iterator is no longer
    // needed.
    ReleasePairs(c);
}

void PhysicsWorld::Add(Rigidbody* rb) {
    rb->id_ = nextId_++;
    bodies_.push_back(rb);
    rb->dirty_ = rb->paramsDirty_ = true;
    structureDirty_ = true;
}

// The former members lose their body but stay registered, so the next structure sync finds them a
// new place. RemoveBodyFromWorld first stores the velocities in the Rigidbody, so adding it again
// carries on with them.
void PhysicsWorld::Remove(Rigidbody* rb) {
    auto it = std::find(bodies_.begin(), bodies_.end(), rb);
    if (it == bodies_.end()) return;
    RemoveBodyFromWorld(rb);
    rb->body_.reset();
    rb->compound_.reset();
    for (Collider* c : rb->members_) {
        c->member_ = nullptr;
        c->childIndex_ = -1;
    }
    rb->members_.clear();
    // An id of 0 makes Registered turn this body down, even while a collider still names it as its
    // attached body.
    rb->id_ = 0;
    bodies_.erase(it);
    structureDirty_ = true;
}

// The binary search relies on the list being sorted by id. The result is null once the collider
// has been removed, which is how Deliver notices that a callback destroyed one.
Collider* PhysicsWorld::FindCollider(int id) const {
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                               [](const Collider* x, int wanted) { return x->id_ < wanted; });
    return at != colliders_.end() && (*at)->id_ == id ? *at : nullptr;
}

Rigidbody* PhysicsWorld::Registered(Rigidbody* rb) const {
    return rb && rb->physics_ == this && rb->id_ ? rb : nullptr;
}

// ---------------------------------------------------------------- structure

bool PhysicsWorld::NeedsStructureSync() {
    // Every early return below leaves this false, since moved_ may then be stale or only partly
    // filled; SyncPoses then goes through all colliders.
    movedKnown_ = false;
    if (structureDirty_) return true;
    // Scale and layer changes arrive without notice; only transforms that changed and layers, if any changed,
    // are looked at. The colliders whose pose may have moved are noted on the way, for SyncPoses.
    const bool layers = layerVersion_ != GameObject::LayerVersion();
    moved_.clear();
    for (Collider* c : colliders_) {
        if (c->shapeDirty_) return true;
        const Transform& t = c->gameObject().transform();
        const uint64_t changes = t.changes();
        // The transform's change counter spares working out the world scale of colliders that have
        // not changed since the last look.
        if (changes != c->scaleCheckedAt_) {
            if (t.lossyScale() != c->shapeScale_) return true;
            c->scaleCheckedAt_ = changes;
        }
        if (layers && c->object_ && c->objectLayer_ != c->gameObject().layer()) return true;
        // Parts of a body have no object of their own and are moved with the body, so they are not
        // noted.
        if (c->object_ && changes != c->syncedAt_) moved_.push_back(c);
    }
    for (Rigidbody* rb : bodies_)
        if (rb->dirty_ || (layers && rb->builtLayer_ != rb->gameObject().layer())) return true;
    // Stored only after both loops found nothing to do. An early return leaves the old version in
    // place, and SyncStructure then records the new one.
    layerVersion_ = GameObject::LayerVersion();
    movedKnown_ = true;
    return false;
}

void PhysicsWorld::SyncStructure() {
    structureDirty_ = false;
    layerVersion_ = GameObject::LayerVersion();  // every layer is taken up below
    // Colliders come first: they settle shapes and membership and mark the bodies affected as
    // dirty, and the second loop then rebuilds those bodies from the finished parts.
    for (Collider* c : colliders_) SyncCollider(c);
    for (Rigidbody* rb : bodies_)
        if (rb->dirty_ || rb->builtLayer_ != rb->gameObject().layer()) RebuildBody(rb);
}

// Brings one collider to the state its settings ask for: part of a body, an object of its own, or
// neither when it has no shape. Everything that points at the old shape is taken out of the world
// before the shape is replaced. If nothing has changed, this does nothing.
void PhysicsWorld::SyncCollider(Collider* c) {
    Rigidbody* follow = Registered(c->attachedRigidbody());
    Rigidbody* want = c->isTrigger_ ? nullptr : follow;  // triggers keep an object of their own
    Vector3 scale = c->transform().lossyScale();
    bool newShape = c->shapeDirty_ || scale != c->shapeScale_;
    // With a new shape and the same body, the collider stays a member and the body is only marked
    // for rebuilding. With a different body it leaves the old one here and joins the new one
    // further down.
    if (Rigidbody* old = c->member_; old && (old != want || newShape)) {
        RemoveBodyFromWorld(old);
        old->dirty_ = true;
        if (old != want) {
            old->members_.erase(std::remove(old->members_.begin(), old->members_.end(), c), old->members_.end());
            c->member_ = nullptr;
            c->childIndex_ = -1;
        }
    }
    // The object is dropped when it no longer matches the collider, and built again at the end if
    // it is still needed. For example, a trigger whose body 12 was removed has 12 in the object
    // but followId 0. A solid collider that has joined a body gives up its object through the want
    // test.
    if (btRigidBody* o = c->object_.get()) {
        bool trigger = (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
        int followId = follow ? follow->id_ : 0;
        if (want || newShape || trigger != c->isTrigger_ || c->objectLayer_ != c->gameObject().layer() ||
            o->getUserIndex2() != followId)
            DetachStandalone(c);
    }
    if (newShape) {
        c->shape_ = c->CreateShape(scale);
        c->shapeScale_ = scale;
        c->shapeDirty_ = false;
    }
    if (want && c->member_ != want) {
        RemoveBodyFromWorld(want);
        want->dirty_ = true;
        want->members_.push_back(c);
        c->member_ = want;
    }
    // At this point follow is set only for triggers, because a solid collider with a registered
    // body has want set too. A null shape leaves the collider without any object.
    if (!want && !c->object_ && c->shape_) AttachStandalone(c, follow);
}

// Mass 0 makes the object static to begin with; the flags below turn it into a trigger or a
// kinematic object. Recording the pose and the change counter keeps SyncPoses from taking the
// first placement for a move.
void PhysicsWorld::AttachStandalone(Collider* c, Rigidbody* follow) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, c->shape_.get());
    auto o = std::make_unique<btRigidBody>(info);
    btTransform pose = ColliderPose(*c, c->center());
    o->setWorldTransform(pose);
    // With both poses equal, Bullet derives no velocity from the object's first appearance.
    o->setInterpolationWorldTransform(pose);
    c->syncedPosition_ = c->transform().position();
    c->syncedRotation_ = c->transform().rotation();
    c->syncedAt_ = c->transform().changes();
    // A trigger on a body follows it; a static collider that has moved once is kept kinematic.
    bool moves = follow || c->objectMoves_;
    int flags = o->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (moves) flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    o->setCollisionFlags(flags);
    if (moves) o->setActivationState(DISABLE_DEACTIVATION);
    ApplyMaterial(*o, c->material_);
    o->setUserPointer(c);
    o->setUserIndex(follow ? kMovesWithBody : 0);
    o->setUserIndex2(follow ? follow->id_ : 0);
    int layer = c->gameObject().layer() & 31;
    c->objectLayer_ = c->gameObject().layer();
    // Kept on the collider, not the object, so a collider that has moved once is still kinematic
    // after its object is rebuilt.
    c->objectMoves_ = moves;
    // Flags, user pointer and indices must be set before this call: adding an object can form
    // pairs at once, and LayerFilter reads them. The group is a single bit, such as 8 for layer 3,
    // and the mask holds the layers it may meet.
    bullet_->world.addRigidBody(o.get(), 1 << layer, layerMasks_[layer]);
    c->object_ = std::move(o);
}

void PhysicsWorld::DetachStandalone(Collider* c) {
    if (!c->object_) return;
    bullet_->world.removeRigidBody(c->object_.get());
    c->object_.reset();
    ResetPoolWhenEmpty();
}

// Reads the velocities back before the body goes, and AddBodyToWorld sets them again, so a rebuild
// does not stop a rolling ball. The test uses the mode the body was built with, because
// isKinematic_ may already have been switched while the Bullet body is still the old one.
void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* rb) {
    if (!rb->inWorld_) return;
    if (!rb->builtKinematic_) {
        rb->velocity_ = bt::FromBt(rb->body_->getLinearVelocity());
        rb->angularVelocity_ = bt::FromBt(rb->body_->getAngularVelocity());
    }
    bullet_->world.removeRigidBody(rb->body_.get());
    rb->inWorld_ = false;
    ResetPoolWhenEmpty();
}

// Once the last body is gone the broadphase starts over (tree, pair cache and proxy ids), so a scene loaded
// into an emptied world pairs and solves its bodies in the same order whatever was played before it.
void PhysicsWorld::ResetPoolWhenEmpty() {
    if (bullet_->world.getNumCollisionObjects() == 0) bullet_->broadphase.resetPool(&bullet_->dispatcher);
}

// Builds the Bullet body anew from the members' current shapes and poses, keeping the velocities.
// SyncStructure calls it after all colliders are synced, so that every part has its up-to-date
// shape.
void PhysicsWorld::RebuildBody(Rigidbody* rb) {
    RemoveBodyFromWorld(rb);
    rb->body_.reset();
    rb->compound_.reset();
    // Sorting by id makes the order of the compound's children, and the part whose material is
    // used, independent of the order in which colliders joined.
    std::sort(rb->members_.begin(), rb->members_.end(), [](Collider* a, Collider* b) { return a->id_ < b->id_; });
    std::vector<Collider*> parts;
    for (Collider* m : rb->members_) {
        // A part without a shape keeps -1, which ColliderFromObject skips.
        m->childIndex_ = -1;
        if (m->shape_) parts.push_back(m);
    }
    const Transform& t = rb->transform();
    btTransform pose = bt::Pose(t.position(), t.rotation());
    btCollisionShape* shape = &bullet_->empty;
    // A lone shape can be used directly only if its pose is the body's own pose. An offset centre
    // or a collider on another object needs a compound to hold the offset.
    if (parts.size() == 1 && &parts[0]->gameObject() == &rb->gameObject() && parts[0]->center() == vec3::zero &&
        parts[0]->shape_->isConvex()) {
        // A single centred convex shape keeps its exact inertia (a sphere rolls as a sphere).
        shape = parts[0]->shape_.get();
        parts[0]->childIndex_ = 0;
    } else if (!parts.empty()) {
        rb->compound_ = std::make_unique<btCompoundShape>();
        // Children are placed in the body's frame. With an unrotated body at x = 5 and a part at x
        // = 7, the child goes to x = 2.
        btTransform toBody = pose.inverse();
        for (size_t i = 0; i < parts.size(); ++i) {
            rb->compound_->addChildShape(toBody * ColliderPose(*parts[i], parts[i]->center()), parts[i]->shape_.get());
            parts[i]->childIndex_ = int(i);
        }
        shape = rb->compound_.get();
    }
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
    rb->body_ = std::make_unique<btRigidBody>(info);
    btRigidBody& b = *rb->body_;
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    int flags = b.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Bullet flags a body constructed with mass 0 as static. The flag is cleared here for
    // kinematic bodies too, as ApplyParams sets a mass only on dynamic ones.
    flags &= ~btCollisionObject::CF_STATIC_OBJECT;
    if (rb->isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    b.setActivationState(DISABLE_DEACTIVATION);  // the game's own rules decide when a ball rests
    // A Bullet body holds one set of these values, so the part with the lowest id supplies them
    // for the whole body.
    ApplyMaterial(b, parts.empty() ? PhysicsMaterialDefaults::Default() : parts[0]->material_);
    b.setUserPointer(rb);
    b.setUserIndex(kIsBody | kMovesWithBody);
    b.setUserIndex2(rb->id_);
    rb->builtKinematic_ = rb->isKinematic_;
    rb->dirty_ = false;
    // The mass has to be set before AddBodyToWorld, because Bullet's setGravity turns the
    // acceleration into a force using the mass.
    ApplyParams(rb);
    AddBodyToWorld(rb);
}

void PhysicsWorld::AddBodyToWorld(Rigidbody* rb) {
    btRigidBody& b = *rb->body_;
    int layer = rb->gameObject().layer() & 31;
    bool solid = !(b.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // A body without colliders still falls and moves, but group 0 and mask 0 keep it out of every
    // pair.
    bullet_->world.addRigidBody(&b, solid ? 1 << layer : 0, solid ? layerMasks_[layer] : 0);
    b.setGravity(rb->useGravity_ && !rb->isKinematic_ ? bt::ToBt(gravity_) : btVector3(0, 0, 0));
    if (!rb->isKinematic_) {
        b.setLinearVelocity(bt::ToBt(rb->velocity_));
        b.setAngularVelocity(bt::ToBt(rb->angularVelocity_));
    }
    rb->inWorld_ = true;
    rb->builtLayer_ = rb->gameObject().layer();
    // The body was just built at this pose, so SyncPoses must not see it as a move made by the
    // game.
    rb->writtenPosition_ = rb->transform().position();
    rb->writtenRotation_ = rb->transform().rotation();
}

// Carries mass, damping, gravity, constraints and sweep settings over to the Bullet body. Without
// a body there is nothing to set, and RebuildBody calls this again once it has made one.
void PhysicsWorld::ApplyParams(Rigidbody* rb) {
    rb->paramsDirty_ = false;
    btRigidBody* b = rb->body_.get();
    if (!b) return;
    btCollisionShape* shape = b->getCollisionShape();
    bool hasShape = shape != &bullet_->empty;
    if (!rb->isKinematic_) {
        // The empty shape has no inertia to work out, so such a body gets a tenth of its mass
        // about each axis, 0.2 for a mass of 2. This lets it still answer to angular impulses.
        btVector3 inertia(1, 1, 1);
        if (hasShape)
            shape->calculateLocalInertia(rb->mass_, inertia);
        else
            inertia *= 0.1f * rb->mass_;
        b->setMassProps(rb->mass_, inertia);
        // ApplyPendingForces reads the world-space inverse inertia before the step, so it has to
        // match the new mass by then.
        b->updateInertiaTensor();
    }
    b->setDamping(BulletDamping(rb->drag_), BulletDamping(rb->angularDrag_));
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(rb->useGravity_ && !rb->isKinematic_ ? bt::ToBt(gravity_) : btVector3(0, 0, 0));
    // A factor of 0 stops Bullet from changing the velocity along a frozen axis.
    // ApplyPendingForces multiplies by the same factors, as it sets velocities directly.
    auto free = [&](int flag) { return (rb->constraints_ & flag) ? 0.0f : 1.0f; };
    using namespace constraints;
    b->setLinearFactor({free(FreezePositionX), free(FreezePositionY), free(FreezePositionZ)});
    b->setAngularFactor({free(FreezeRotationX), free(FreezeRotationY), free(FreezeRotationZ)});
    if (rb->ccd_ == CollisionDetectionMode::Continuous && hasShape && !rb->isKinematic_) {
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        // For a ball of radius 0.11 each half extent is 0.11, so the threshold and the swept
        // radius are both 0.055. With a step of 0.02 the sweep starts above 2.75 units/s.
        btVector3 half = (hi - lo) * 0.5f;
        float inner = std::min({half.x(), half.y(), half.z()});
        // Sweep once a step moves the body by more than half its smallest extent.
        b->setCcdMotionThreshold(0.5f * inner);
        b->setCcdSweptSphereRadius(0.5f * inner);
    } else {
        // Zero turns the sweep off; without this a body switched away from Continuous would keep
        // its old threshold.
        b->setCcdMotionThreshold(0);
    }
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::Sync(bool forStep) {
    // Structure comes first, since it may replace the bodies that the parameters and poses are
    // written to. A body rebuilt here has had its parameters applied already, so the loop below
    // passes over it.
    if (NeedsStructureSync()) SyncStructure();
    for (Rigidbody* rb : bodies_)
        if (rb->paramsDirty_) ApplyParams(rb);
    SyncPoses(forStep);
}

// Carries transform changes over to Bullet, first for colliders with an object of their own, then
// for bodies. Move targets and pending forces are used only when forStep is true, so a query
// between steps leaves them waiting.
void PhysicsWorld::SyncPoses(bool forStep) {
    btDiscreteDynamicsWorld& w = bullet_->world;
    // After a structure sync every collider is looked at; otherwise those noted, in the same order.
    for (Collider* c : movedKnown_ ? moved_ : colliders_) {
        btRigidBody* o = c->object_.get();
        if (!o) continue;
        const Transform& t = c->gameObject().transform();
        if (t.changes() == c->syncedAt_) continue;
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        c->syncedAt_ = t.changes();
        // The counter may rise without a change of pose. Stopping here keeps such a collider from
        // being made kinematic for nothing.
        if (p == c->syncedPosition_ && q == c->syncedRotation_) continue;
        if (!c->objectMoves_) {
            // A static collider moved by its transform: Bullet must treat it as kinematic from now on.
            w.removeRigidBody(o);
            o->setCollisionFlags((o->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
            o->forceActivationState(DISABLE_DEACTIVATION);
            int layer = c->objectLayer_ & 31;
            // Adding it again makes LayerFilter judge its pairs with the new flags and puts it on
            // Bullet's list of bodies that are not static.
            w.addRigidBody(o, 1 << layer, layerMasks_[layer]);
            c->objectMoves_ = true;
        }
        // The interpolation pose stays at the last step's: Bullet derives the motion's velocity from the two.
        o->setWorldTransform(ColliderPose(*c, c->center()));
        c->syncedPosition_ = p;
        c->syncedRotation_ = q;
        // Queries search the broadphase without a step in between, so the bounding box must follow
        // the pose at once.
        w.updateSingleAabb(o);
    }
    for (Rigidbody* rb : bodies_) {
        if (!rb->inWorld_) continue;
        btRigidBody& b = *rb->body_;
        Transform& t = rb->transform();
        if (forStep) {
            // The target goes through the transform, so the comparison below picks it up like any
            // other move. A kinematic body then sweeps to it: 0.1 units in a step of 0.02 gives it
            // a velocity of 5 units/s, which it passes on to what it touches. Each target is used
            // once.
            if (rb->movePosition_) t.SetPosition(*rb->movePosition_);
            if (rb->moveRotation_) t.SetRotation(*rb->moveRotation_);
            rb->movePosition_.reset();
            rb->moveRotation_.reset();
        }
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        // The written pose is the one Bullet and the transform last agreed on, so a difference
        // means the transform was moved from outside the simulation.
        if (p != rb->writtenPosition_ || q != rb->writtenRotation_) {
            btTransform pose = bt::Pose(p, q);
            b.setWorldTransform(pose);
            // Dynamic bodies and explicit teleports jump; a kinematic body moved by its transform sweeps.
            if (!rb->isKinematic_ || rb->teleport_) b.setInterpolationWorldTransform(pose);
            w.updateSingleAabb(&b);
            rb->writtenPosition_ = p;
            rb->writtenRotation_ = q;
        }
        rb->teleport_ = false;
        if (forStep) ApplyPendingForces(rb);
    }
    // moved_ holds plain pointers that may be gone by the next sync, so the list counts only for
    // the sync that gathered it.
    movedKnown_ = false;
}

void PhysicsWorld::ApplyPendingForces(Rigidbody* rb) {
    btRigidBody& b = *rb->body_;
    if (!rb->isKinematic_) {
        // An impulse of 2 on a mass of 4 adds 0.5, and a pending velocity change of 0.5 brings the
        // total to 1 unit/s. Along a frozen axis the factor makes it 0.
        btVector3 dv = bt::ToBt(rb->pendingImpulse_ / rb->mass_ + rb->pendingDv_) * b.getLinearFactor();
        btVector3 dw =
            (b.getInvInertiaTensorWorld() * bt::ToBt(rb->pendingAngularImpulse_) + bt::ToBt(rb->pendingDw_)) *
            b.getAngularFactor();
        if (!dv.isZero()) b.setLinearVelocity(b.getLinearVelocity() + dv);
        if (!dw.isZero()) b.setAngularVelocity(b.getAngularVelocity() + dw);
    }
    // Cleared for kinematic bodies too, so pushes gathered in that mode do not all take effect
    // when the body becomes dynamic.
    rb->pendingImpulse_ = rb->pendingDv_ = rb->pendingAngularImpulse_ = rb->pendingDw_ = vec3::zero;
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        // Kinematic bodies are driven by their transform, so nothing is copied back for them.
        if (!rb->inWorld_ || rb->isKinematic_) continue;
        const btTransform& pose = rb->body_->getWorldTransform();
        Transform& t = rb->transform();
        t.SetPositionAndRotation(bt::FromBt(pose.getOrigin()), bt::FromBt(pose.getRotation()));
        // Read back from the transform instead of taken from the pose: if setting and getting
        // differ by a rounding error, the next SyncPoses would otherwise see a move and set the
        // body's pose again.
        rb->writtenPosition_ = t.position();
        rb->writtenRotation_ = t.rotation();
    }
}

void PhysicsWorld::Step(float seconds) {
    Sync(true);
    // One Bullet step of exactly this length, no interpolation.
    bullet_->world.stepSimulation(seconds, 0, seconds);
    ++stepCount_;
    // Transforms are written before events go out, so callbacks see the positions after this step.
    // Callbacks may also remove bodies, so they come last.
    WriteBack();
    CollectContacts();
}

// ---------------------------------------------------------------- contacts and events

Collider* PhysicsWorld::ColliderFromObject(const void* object, int childIndex) const {
    auto* o = static_cast<const btCollisionObject*>(object);
    if (!(o->getUserIndex() & kIsBody)) return static_cast<Collider*>(o->getUserPointer());
    auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
    Collider* first = nullptr;
    // An index that matches no part falls back to the part with the lowest child index, so a body
    // with a single convex shape is resolved whatever index comes with the contact. The result is
    // null if no part has a shape.
    for (Collider* m : rb->members_) {
        if (m->childIndex_ < 0) continue;
        if (m->childIndex_ == childIndex) return m;
        if (!first || m->childIndex_ < first->childIndex_) first = m;
    }
    return first;
}

// Compares this step's pairs with the last step's to find what began, went on or ended. Both sets
// must stay sorted, because Has is a binary search.
void PhysicsWorld::CollectContacts() {
    auto Has = [](const std::vector<Pair>& sorted, const Pair& p) {
        return std::binary_search(sorted.begin(), sorted.end(), p);
    };
    auto SortUnique = [](std::vector<Pair>& pairs) {
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    };
    triggers_.clear();
    touching_.clear();
    btDispatcher& d = bullet_->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* a = ColliderFromObject(o0, pt.m_index0);
            Collider* b = ColliderFromObject(o1, pt.m_index1);
            if (!a || !b || a == b) continue;
            // The lower id goes first, so ids 9 and 4 give {4, 9} whichever way round Bullet
            // reports the two objects.
            Pair key = a->id_ < b->id_ ? Pair{a->id_, b->id_} : Pair{b->id_, a->id_};
            if (trigger) {
                // A trigger counts only when the shapes really overlap. Bullet also keeps contact
                // points for shapes that are merely close, with a distance above zero.
                if (pt.getDistance() < 0) triggers_.push_back(key);
            } else if (pt.getDistance() < kTouchDistance || Has(touchingPairs_, key)) {
                touching_.push_back(key);  // kept while the contact persists, so a resting contact enters once
            }
        }
    }
    // A pair can have several contact points, or several parts in contact, yet must give a single
    // event.
    SortUnique(triggers_);
    SortUnique(touching_);
    std::vector<std::pair<Pair, Event>> events = std::move(events_);  // a callback stepping again gets its own
    events.clear();
    for (const Pair& p : triggers_)
        events.push_back({p, Has(triggerPairs_, p) ? Event::TriggerStay : Event::TriggerEnter});
    for (const Pair& p : triggerPairs_)
        if (!Has(triggers_, p)) events.push_back({p, Event::TriggerExit});
    for (const Pair& p : touching_)
        if (!Has(touchingPairs_, p)) events.push_back({p, Event::CollisionEnter});
    // The remembered pairs are brought up to date before any callback runs. A callback that
    // removes a collider reaches ReleasePairs, and one that steps again comes back here, and both
    // must find this step's pairs.
    std::swap(triggerPairs_, triggers_);
    std::swap(touchingPairs_, touching_);
    // Callbacks may destroy, disable or move anything; Deliver looks both colliders up again before each call.
    for (auto& [pair, e] : events) {
        Deliver(e, pair.a, pair.b);
        Deliver(e, pair.b, pair.a);
    }
    events_ = std::move(events);
}

// Pairs are erased and the other ids copied before the first Deliver, since a callback may remove
// more colliders and so change these lists again. Touching pairs go without notice, as there is no
// event for the end of a collision.
void PhysicsWorld::ReleasePairs(Collider* leaving) {
    const int id = leaving->id_;
    std::vector<int> others;
    std::erase_if(triggerPairs_, [&](const Pair& p) {
        if (p.a != id && p.b != id) return false;
        others.push_back(p.a == id ? p.b : p.a);
        return true;
    });
    std::erase_if(touchingPairs_, [&](const Pair& p) { return p.a == id || p.b == id; });
    // The other side hears the exit; the leaving collider's own object is on its way out.
    for (int other : others) Deliver(Event::TriggerExit, other, id, leaving);
}

// Calls the handlers of one side, on the collider's own object and, if that is another one, on its
// Rigidbody's object. Ids are passed instead of pointers because an earlier callback may have
// destroyed either collider. One that is leaving is no longer in the list, so it is handed in
// separately to serve as the argument.
void PhysicsWorld::Deliver(Event e, int selfId, int otherId, Collider* leaving) {
    auto find = [&](int id) -> Collider* {
        if (leaving && id == leaving->id_) return leaving;
        return FindCollider(id);
    };
    // Indexed by the value of Event, so the order here must match the enum.
    static constexpr Component::Phase kPhase[] = {Component::kTriggerEnter, Component::kTriggerStay,
                                                  Component::kTriggerExit, Component::kCollisionEnter};
    const Component::Phase phase = kPhase[int(e)];
    Collider* self = find(selfId);
    if (!self || self == leaving) return;
    GameObject* targets[2] = {&self->gameObject(), nullptr};
    if (Rigidbody* rb = self->attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    Collider* o = nullptr;
    bool stale = true;  // a callback ran since both were looked up
    for (GameObject* go : targets) {
        if (!go) continue;
        // Goes by index and reads the size anew each time, because a callback may add components
        // to this object and leave an iterator dangling.
        for (size_t i = 0; i < go->components().size(); ++i) {
            // Both colliders are looked up again only after a callback has run. If either is gone,
            // the whole delivery ends, including the second target.
            if (stale) {
                o = find(otherId);
                if (!find(selfId) || !o) return;
                stale = false;
            }
            Component* c = go->components()[i].get();
            if (!c->Defines(phase)) continue;  // the call would do nothing
            // Disabled behaviours hear physics events too, so one can wake itself up on contact.
            if (c->destroyed() || !go->activeInHierarchy()) continue;
            stale = true;
            switch (e) {
                case Event::TriggerEnter:
                    c->OnTriggerEnter(*o);
                    break;
                case Event::TriggerStay:
                    c->OnTriggerStay(*o);
                    break;
                case Event::TriggerExit:
                    c->OnTriggerExit(*o);
                    break;
                case Event::CollisionEnter:
                    c->OnCollisionEnter(*o);
                    break;
            }
        }
    }
}

// ---------------------------------------------------------------- queries

RaycastHit PhysicsWorld::MakeHit(const void* object, int part, const Vector3& point, const Vector3& normal,
                                 float distance) const {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    auto* o = static_cast<const btCollisionObject*>(object);
    hit.collider = ColliderFromObject(o, part);
    if (hit.collider) {
        hit.rigidbody = hit.collider->attachedRigidbody();
        hit.transform = &hit.collider->transform();
        // In a body's shape the part is a child index, not a triangle, so a triangle index is
        // given only for a mesh with an object of its own.
        if (!(o->getUserIndex() & kIsBody) && o->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
            hit.triangleIndex = part;
    }
    return hit;
}

namespace {
// The stretch a ray query sweeps; none for a zero direction or a reach that is not positive.
struct RaySegment {
    btVector3 from, to;
    float reach;
};
std::optional<RaySegment> SegmentOf(const Vector3& origin, const Vector3& direction, float maxDistance) {
    float len = Magnitude(direction);
    // Written as a negated comparison so that a NaN distance is turned down as well.
    if (len < 1e-12f || !(maxDistance > 0)) return std::nullopt;
    float reach = std::min(maxDistance, kMaxRayLength);
    // The direction is normalised first, so its length does not matter: (0, 0, 2) with a
    // maxDistance of 10 ends 10 units away, not 20.
    return RaySegment{bt::ToBt(origin), bt::ToBt(origin + direction / len * reach), reach};
}
}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           RaycastHit& hit, bool hitTriggers) {
    auto segment = SegmentOf(origin, direction, maxDistance);
    if (!segment) return false;
    // Takes up transforms changed since the last step, so the ray meets colliders where they are
    // now.
    Sync(false);
    const auto& [from, to, reach] = *segment;
    bt::ClosestRay cb(from, to, {layerMask, hitTriggers});
    bullet_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    // The fraction is of the capped segment, so it is multiplied by reach and not by maxDistance:
    // 0.25 of a reach of 40 is 10 units.
    btScalar distance = cb.m_closestHitFraction * reach;
    btVector3 point = cb.m_hitPointWorld, normal = cb.m_hitNormalWorld;
    bt::RefineConvexHit(cb.m_collisionObject, from, (to - from) / reach, distance, point, normal);
    RaycastHit h = MakeHit(cb.m_collisionObject, cb.part, bt::FromBt(point), Normalized(bt::FromBt(normal)), distance);
    if (!h.collider) return false;
    // The caller's hit is written only on success and keeps its old content when the ray misses.
    hit = h;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    auto segment = SegmentOf(origin, direction, maxDistance);
    if (!segment) return hits;
    Sync(false);
    const auto& [from, to, reach] = *segment;
    bt::AllRays cb(from, to, {layerMask, hitTriggers});
    bullet_->world.rayTest(from, to, cb);
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
        btScalar distance = cb.m_hitFractions[i] * reach;
        btVector3 point = cb.m_hitPointWorld[i], normal = cb.m_hitNormalWorld[i];
        bt::RefineConvexHit(cb.m_collisionObjects[i], from, (to - from) / reach, distance, point, normal);
        RaycastHit h = MakeHit(cb.m_collisionObjects[i], cb.parts[size_t(i)], bt::FromBt(point),
                               Normalized(bt::FromBt(normal)), distance);
        if (h.collider) hits.push_back(h);
    }
    // Bullet reports hits in no useful order. Sorting waits until RefineConvexHit has run for each
    // hit, and equal distances keep the order in which they were reported.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   bool hitTriggers) {
    std::vector<Collider*> found;
    if (!(radius > 0)) return found;
    Sync(false);
    btSphereShape sphere(radius);
    // The probe lives on the stack and is never added to the world; contactTest only compares it
    // with the objects that are there.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(center)));
    bt::Overlaps cb(&probe, {layerMask, hitTriggers});
    bullet_->world.contactTest(&probe, cb);
    for (auto& [object, part] : cb.hits) {
        Collider* c = ColliderFromObject(object, part);
        // A collider can be reported several times, for instance once for each mesh triangle
        // touched, but is listed once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    }
    // Ordering by id, which is the order of registration, keeps the result independent of how the
    // broadphase happens to visit its objects.
    std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->id_ < b->id_; });
    return found;
}

}  // namespace eng
