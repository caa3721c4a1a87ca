#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace eng {
namespace {
constexpr float kMinHalfExtent = 1e-4f;
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    Vector3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vector3(kMinHalfExtent));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // Bullet keeps the margin inside the box; a smaller one keeps small boxes' corners sharp.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

Bounds BoxCollider::LocalBounds(const Vector3& scale) const {
    return {center_ * scale, glm::abs(size_ * scale) * 0.5f};
}

}  // namespace eng
