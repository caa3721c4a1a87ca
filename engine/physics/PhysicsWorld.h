#pragma once
// The physics world of one World, over Bullet: one service per world, stepped once per fixed step of 0.02 s by a
// PhysicsStep hook. Each step syncs moved transforms into Bullet, applies the forces added since the last step,
// steps Bullet once, writes dynamic poses back, then reports trigger enter/stay/exit and collision enter.
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace eng {

class World;
class Collider;
class Rigidbody;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world's physics, created and registered as a service on first use.
    static PhysicsWorld& Get(World& world);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    // Layers collide with every layer unless told otherwise.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    int CollisionMask(int layer) const { return layerMasks_[layer & 31]; }

    // Closest hit along the ray within maxDistance on the layers in layerMask.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit& hit,
                 bool hitTriggers = false);
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, bool hitTriggers = false);
    // Colliders overlapping the sphere.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers = false);

    // One step of the given length (the hook passes Time::fixedDeltaTime).
    void Step(float seconds);
    int stepCount() const { return stepCount_; }
    btDiscreteDynamicsWorld& bullet();

private:
    friend class Collider;
    friend class Rigidbody;
    struct Bullet;
    struct Pair {
        int a, b;  // collider ids, a < b
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Pair& o) const = default;
    };
    enum class Event { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    void MarkDirty() { structureDirty_ = true; }

    // Brings Bullet up to date with the components; forStep also applies forces and MovePosition targets.
    void Sync(bool forStep);
    bool NeedsStructureSync();
    void SyncStructure();
    void SyncCollider(Collider* c);
    Rigidbody* Registered(Rigidbody* rb) const;
    void AttachStandalone(Collider* c, Rigidbody* follow);
    void DetachStandalone(Collider* c);
    void RebuildBody(Rigidbody* rb);
    void ApplyParams(Rigidbody* rb);
    void RemoveBodyFromWorld(Rigidbody* rb);
    void ResetPoolWhenEmpty();
    void AddBodyToWorld(Rigidbody* rb);
    void SyncPoses(bool forStep);
    void ApplyPendingForces(Rigidbody* rb);
    void WriteBack();
    void CollectContacts();
    void Deliver(Event e, int selfId, int otherId, Collider* leaving = nullptr);
    void ReleasePairs(Collider* leaving);
    Collider* ColliderFromObject(const void* object, int childIndex) const;
    RaycastHit MakeHit(const void* object, int childIndex, const Vector3& point, const Vector3& normal,
                       float distance) const;

    World& world_;
    std::unique_ptr<Bullet> bullet_;
    int hook_ = 0;
    Vector3 gravity_{0, -9.81f, 0};
    int layerMasks_[32];
    bool structureDirty_ = true;
    int nextId_ = 1;
    int stepCount_ = 0;
    Collider* FindCollider(int id) const;
    std::vector<Collider*> colliders_;  // sorted by id: creation order, and a safe lookup for queued events
    std::vector<Collider*> moved_;      // colliders with an object whose transform changed since its pose was read
    bool movedKnown_ = false;           // moved_ is complete: the last structure check looked at every collider
    uint64_t layerVersion_ = 0;         // GameObject::LayerVersion() when every layer was last in sync
    std::vector<Rigidbody*> bodies_;
    // Sorted, without repeats.
    std::vector<Pair> triggerPairs_;         // trigger overlaps after the last step
    std::vector<Pair> touchingPairs_;        // solid contacts after the last step
    std::vector<Pair> triggers_, touching_;  // being collected, kept for their capacity
    std::vector<std::pair<Pair, Event>> events_;
};

}  // namespace eng
