#include "engine/physics/MeshShape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/BulletConvert.h"

namespace eng {

// The shape points into the triangles and the edge information, so all three live together.
struct MeshShape::Bullet {
    btTriangleMesh triangles{true, false};
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    btTriangleInfoMap edgeInfo;
};

namespace {
// Flat triangles have flat bounding boxes: without a margin, a ball resting exactly on one falls out of the broad
// test for a step whenever rounding lifts it by a hair.
constexpr float kMargin = 0.005f;
}  // namespace

std::shared_ptr<const MeshShape> MeshShape::Build(const Mesh& mesh, const Vector3& scale) {
    auto bullet = std::make_unique<Bullet>();
    const uint32_t n = uint32_t(mesh.vertices.size());
    for (const Vector3& v : mesh.vertices) bullet->triangles.findOrAddVertex(bt::ToBt(v * scale), false);
    int added = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        bullet->triangles.addTriangleIndices(int(a), int(b), int(c));
        ++added;
    }
    if (added == 0) return nullptr;  // nothing to collide with
    bullet->shape = std::make_unique<btBvhTriangleMeshShape>(&bullet->triangles, true);
    // Contacts against an edge shared with a coplanar (or gently bent) neighbour are turned to the face normal.
    btGenerateInternalEdgeInfo(bullet->shape.get(), &bullet->edgeInfo);
    bullet->shape->setMargin(kMargin);
    return std::shared_ptr<const MeshShape>(new MeshShape(std::move(bullet), scale));
}

MeshShape::MeshShape(std::unique_ptr<Bullet> bullet, const Vector3& scale)
    : bullet_(std::move(bullet)), scale_(scale) {}
MeshShape::~MeshShape() = default;

std::shared_ptr<btCollisionShape> MeshShape::Shape() const { return {bullet_, bullet_->shape.get()}; }

}  // namespace eng
