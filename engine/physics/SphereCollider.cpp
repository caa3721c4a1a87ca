#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace eng {
namespace {
float RadiusScale(const Vector3& scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }
// Bullet cannot handle a sphere of radius zero (a ball hidden by a zero scale).
constexpr float kMinRadius = 1e-4f;
}  // namespace

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(std::max(kMinRadius, radius_ * RadiusScale(scale)));
}

Bounds SphereCollider::LocalBounds(const Vector3& scale) const {
    float r = radius_ * RadiusScale(scale);
    return {center_ * scale, Vector3(r)};
}

}  // namespace eng
