/*
 * Supplies a mesh's collision shape and local box, reusing the prebuilt shape when its scale
 * matches exactly and building one otherwise.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace eng {

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const MeshShape> shape) {
    mesh_ = std::move(mesh);
    prebuilt_ = std::move(shape);
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    if (!mesh_) return nullptr;
    if (prebuilt_ && prebuilt_->scale() == scale) return prebuilt_->Shape();
    auto own = MeshShape::Build(*mesh_, scale);
    // The returned pointer shares ownership of the Bullet data, so the triangles outlive the local
    // MeshShape.
    return own ? own->Shape() : nullptr;
}

Bounds MeshCollider::LocalBounds(const Vector3& scale) const {
    if (!mesh_ || mesh_->vertices.empty()) return {};
    Vector3 lo = mesh_->vertices[0] * scale, hi = lo;
    for (const Vector3& v : mesh_->vertices) {
        // Scaling before comparing keeps lo below hi under negative scale: x from 1 to 2 at scale
        // -1 gives -2 to -1.
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace eng
