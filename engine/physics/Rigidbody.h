#pragma once
// A body moved by the physics world. Dynamic bodies are pushed by gravity, forces and contacts and write their pose
// into the transform after each step; kinematic bodies follow their transform (or MovePosition/MoveRotation) and
// carry what rests on them with the velocity of that motion. The colliders of the object and of its descendants
// without a Rigidbody of their own form the body's shape (looked at again when colliders or bodies come or go,
// not when objects are re-parented). A body never sleeps: the game's own rules decide when a ball rests.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class btRigidBody;
class btCompoundShape;

namespace eng {

class PhysicsWorld;
class Collider;

enum class ForceMode {
    Force,          // Δv = force × step ÷ mass
    Acceleration,   // Δv = acceleration × step
    Impulse,        // Δv = impulse ÷ mass
    VelocityChange  // Δv = the value
};

enum class CollisionDetectionMode { Discrete, Continuous };

namespace constraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 1 << 1, FreezePositionY = 1 << 2, FreezePositionZ = 1 << 3;
inline constexpr int FreezeRotationX = 1 << 4, FreezeRotationY = 1 << 5, FreezeRotationZ = 1 << 6;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace constraints

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping per second: v *= 1 - drag × step each step.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    // Switching to dynamic starts the body at rest.
    void SetKinematic(bool kinematic);
    int constraints() const { return constraints_; }
    void SetConstraints(int flags);
    // Continuous (the default) sweeps fast bodies so they do not pass through thin geometry.
    CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // Zero while kinematic. Setting is ignored while kinematic.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);
    // Takes effect at the next physics step.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Teleports: the pose changes at once, the velocity stays.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    // Moves to the pose at the next step; a kinematic body sweeps there and drags touching bodies along.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Changed(bool rebuild);
    bool live() const;  // the Bullet body is in the world in the current mode  // a property the Bullet body must take
                        // over; rebuild: re-add it to the world

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = constraints::None;
    CollisionDetectionMode ccd_ = CollisionDetectionMode::Continuous;

    // Waiting for the next step: impulses scale with the mass (or inertia) then, velocity changes do not.
    Vector3 pendingImpulse_{0, 0, 0};
    Vector3 pendingDv_{0, 0, 0};
    Vector3 pendingAngularImpulse_{0, 0, 0};
    Vector3 pendingDw_{0, 0, 0};
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;

    // Bullet side, kept by the physics world.
    PhysicsWorld* physics_ = nullptr;
    int id_ = 0;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> members_;
    bool dirty_ = true;          // shape or mode changed: rebuild and re-add
    bool paramsDirty_ = true;    // mass, drag, gravity, constraints, detection mode
    bool teleport_ = false;      // pose set directly: no motion velocity for a kinematic body
    Vector3 velocity_{0, 0, 0};  // kept while the Bullet body is out of the world
    Vector3 angularVelocity_{0, 0, 0};
    bool inWorld_ = false;
    bool builtKinematic_ = false;
    int builtLayer_ = -1;
    Vector3 writtenPosition_{0, 0, 0};
    Quaternion writtenRotation_{1, 0, 0, 0};
};

}  // namespace eng
