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
    }

private:
    std::unique_ptr<btTriangleMesh> triangles_;
    btTriangleInfoMap edgeInfo_;
};

}  // namespace

void MeshCollider::SetMesh(TriangleMesh mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    const int n = int(mesh_.vertices.size());
    for (const Vector3& v : mesh_.vertices) triangles->findOrAddVertex(bt::ToBt(v * scale), false);
    int added = 0;
    for (size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
        int a = mesh_.indices[i], b = mesh_.indices[i + 1], c = mesh_.indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        triangles->addTriangleIndices(a, b, c);
        ++added;
    }
    if (added == 0) return nullptr;  // nothing to collide with
    return std::make_unique<OwnedMeshShape>(std::move(triangles));
}

Bounds MeshCollider::LocalBounds(const Vector3& scale) const {
    if (mesh_.vertices.empty()) return {};
    Vector3 lo = mesh_.vertices[0] * scale, hi = lo;
    for (const Vector3& v : mesh_.vertices) {
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace eng
