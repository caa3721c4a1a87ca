/*
 * Tracks a collider's settings and computes its world box. Setters only mark the shape stale;
 * OnEnable registers the collider with its world's PhysicsWorld, which is told of later changes
 * through the pointer kept here.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    material_ = material;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    shapeDirty_ = true;
    // Before the first OnEnable there is no world to tell; the flag alone records the change.
    if (physics_) physics_->MarkDirty();
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    Bounds local = LocalBounds(t.lossyScale());
    glm::mat3 r = glm::mat3_cast(t.rotation());
    glm::mat3 absR;
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) absR[c][k] = std::abs(r[c][k]);
    // Absolute rotation entries give the enclosing box: half extents (1,1,1) turned 45 degrees
    // about Y reach 0.707 + 0.707 = 1.414 along X.
    return {t.position() + r * local.center, absR * local.extents};
}

Rigidbody* Collider::attachedRigidbody() const {
    return attached_.Get([&]() -> Rigidbody* {
        Rigidbody* rb = gameObject().GetComponentInParent<Rigidbody>();
        return rb && rb->isActiveAndEnabled() ? rb : nullptr;
    });
}

void Collider::OnEnable() {
    physics_ = &PhysicsWorld::Get(world());
    physics_->Add(this);
}

void Collider::OnDisable() {
    if (physics_) physics_->Remove(this);
}

}  // namespace eng
