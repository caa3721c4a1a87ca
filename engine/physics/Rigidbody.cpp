/*
 * Keeps a body's settings and motion on the engine side and tells the physics world when it has
 * something to take over. Property setters store a value and raise a flag through Changed, while
 * forces and torques add up in the pending fields until the next step. A dynamic body's velocity
 * lives in the Bullet body while live() holds and in velocity_ and angularVelocity_ otherwise, so
 * access to it has to go through that test.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// Works before OnEnable too: the flag stays raised although there is no world to tell yet.
void Rigidbody::Changed(bool rebuild) {
    (rebuild ? dirty_ : paramsDirty_) = true;
    if (physics_) physics_->MarkDirty();
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, 1e-7f);
    Changed(false);
}
void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    Changed(false);
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    Changed(false);
}
void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Changed(false);
}
void Rigidbody::SetConstraints(int flags) {
    constraints_ = flags;
    Changed(false);
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    ccd_ = mode;
    Changed(false);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Without this return, setting the same mode again would wipe the velocity and the waiting
    // forces and ask for a rebuild.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    velocity_ = angularVelocity_ = vec3::zero;  // a body made dynamic starts at rest
    pendingImpulse_ = pendingDv_ = pendingAngularImpulse_ = pendingDw_ = vec3::zero;
    Changed(true);
}

// The mode comparison covers the time between SetKinematic and the rebuild, when the Bullet body
// still has its old mode; a velocity set then is stored in velocity_ instead.
bool Rigidbody::live() const { return body_ && inWorld_ && builtKinematic_ == isKinematic_; }

Vector3 Rigidbody::velocity() const {
    if (isKinematic_) return vec3::zero;
    return live() ? bt::FromBt(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (isKinematic_) return;
    if (live())
        body_->setLinearVelocity(bt::ToBt(v));
    else
        velocity_ = v;
}

Vector3 Rigidbody::angularVelocity() const {
    if (isKinematic_) return vec3::zero;
    return live() ? bt::FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (isKinematic_) return;
    if (live())
        body_->setAngularVelocity(bt::ToBt(w));
    else
        angularVelocity_ = w;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            // Scaled by the step length at the time of the call: with a step of 0.02, a force of
            // 10 adds 0.2, and a second such call makes it 0.4.
            pendingImpulse_ += force * Time::fixedDeltaTime;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::Acceleration:
            pendingDv_ += force * Time::fixedDeltaTime;
            break;
        case ForceMode::VelocityChange:
            pendingDv_ += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            pendingAngularImpulse_ += torque * Time::fixedDeltaTime;
            break;
        case ForceMode::Impulse:
            pendingAngularImpulse_ += torque;
            break;
        case ForceMode::Acceleration:
            pendingDw_ += torque * Time::fixedDeltaTime;
            break;
        case ForceMode::VelocityChange:
            pendingDw_ += torque;
            break;
    }
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetPosition(const Vector3& p) {
    transform().SetPosition(p);
    // Drops a waiting move, which would otherwise override the teleport at the next step; a
    // waiting MoveRotation is kept.
    movePosition_.reset();
    teleport_ = true;
}

void Rigidbody::SetRotation(const Quaternion& q) {
    transform().SetRotation(q);
    moveRotation_.reset();
    teleport_ = true;
}

// A later call before the step replaces the target; unlike forces, targets do not add up.
void Rigidbody::MovePosition(const Vector3& p) { movePosition_ = p; }
void Rigidbody::MoveRotation(const Quaternion& q) { moveRotation_ = q; }

void Rigidbody::OnEnable() {
    physics_ = &PhysicsWorld::Get(world());
    physics_->Add(this);
}

void Rigidbody::OnDisable() {
    // physics_ stays set, so setters on a disabled body still mark the world dirty.
    if (physics_) physics_->Remove(this);
}

}  // namespace eng
