#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/BulletConvert.h"

namespace eng {
namespace {

// A Bullet mesh shape that owns the triangles and the edge information it points into.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), true), triangles_(std::move(triangles)) {
        // Contacts against an edge shared with a coplanar (or gently bent) neighbour are turned to the face
        // normal; without it a rolling ball hops at every seam.
        btGenerateInternalEdgeInfo(this, &edgeInfo_);
        // Flat triangles have flat bounding boxes: without a margin, a ball resting exactly on one falls out
        // of the broad test for a step whenever rounding lifts it by a hair.
        setMargin(kMargin);
    }
    static constexpr float kMargin = 0.005f;

private:
    std::unique_ptr<btTriangleMesh> triangles_;
    btTriangleInfoMap edgeInfo_;
};

}  // namespace

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    if (!mesh_) return nullptr;
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    const uint32_t n = uint32_t(mesh_->vertices.size());
    for (const Vector3& v : mesh_->vertices) triangles->findOrAddVertex(bt::ToBt(v * scale), false);
    int added = 0;
    for (size_t i = 0; i + 2 < mesh_->indices.size(); i += 3) {
        uint32_t a = mesh_->indices[i], b = mesh_->indices[i + 1], c = mesh_->indices[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        triangles->addTriangleIndices(int(a), int(b), int(c));
        ++added;
    }
    if (added == 0) return nullptr;  // nothing to collide with
    return std::make_unique<OwnedMeshShape>(std::move(triangles));
}

Bounds MeshCollider::LocalBounds(const Vector3& scale) const {
    if (!mesh_ || mesh_->vertices.empty()) return {};
    Vector3 lo = mesh_->vertices[0] * scale, hi = lo;
    for (const Vector3& v : mesh_->vertices) {
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace eng
