#pragma once
// Base of the collision shapes. A collider moves with the nearest Rigidbody on its object or an ancestor;
// without one it is static (it may still be moved by its transform: it then pushes and carries dynamic bodies).
// A trigger collider does not block; it reports OnTriggerEnter/Stay/Exit to the components of both objects
// (and of a Rigidbody's object above them), disabled components included: enter once per crossing, stay every
// physics step while inside, exit once on leaving or when the other collider is disabled or destroyed inside.
// Solid contacts report OnCollisionEnter once per touch, and only where one side is a dynamic body (two static or
// kinematic solids pass through each other unheard). Events need a Rigidbody on at least one side.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"

class btCollisionShape;
class btRigidBody;

namespace eng {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material);
    // World-space box around the collider as placed by its transform.
    Bounds bounds() const;
    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape in the collider's own frame with the transform's scale applied, centred on the origin. It may be
    // shared with other colliders, so nobody changes it once made.
    virtual std::shared_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Offset of the shape from the transform, before scaling.
    virtual Vector3 center() const = 0;
    // Extent in the collider's own frame (before rotation, scale applied).
    virtual Bounds LocalBounds(const Vector3& scale) const = 0;
    // Subclasses call this when a parameter changes the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    StructureCache<Rigidbody*> attached_;
    PhysicsWorld* physics_ = nullptr;
    bool isTrigger_ = false;
    PhysicsMaterial material_ = PhysicsMaterialDefaults::Default();

    // Bullet side, kept by the physics world.
    int id_ = 0;
    std::shared_ptr<btCollisionShape> shape_;
    Vector3 shapeScale_{0, 0, 0};
    uint64_t scaleCheckedAt_ = 0;  // the transform's changes() when its scale last matched the shape's
    bool shapeDirty_ = true;
    std::unique_ptr<btRigidBody> object_;  // own object when not part of a rigidbody's shape
    bool objectMoves_ = false;             // own object is kinematic in Bullet
    int objectLayer_ = -1;
    Vector3 syncedPosition_{0, 0, 0};  // pose last given to the own object
    Quaternion syncedRotation_{1, 0, 0, 0};
    uint64_t syncedAt_ = 0;        // the transform's changes() when that pose was read
    Rigidbody* member_ = nullptr;  // rigidbody whose shape holds this collider
    int childIndex_ = -1;          // index in that rigidbody's compound shape
};

}  // namespace eng
