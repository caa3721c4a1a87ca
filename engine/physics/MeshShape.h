#pragma once
// The collision shape of a triangle mesh at one scale, with the internal-edge information that lets a ball roll
// across shared edges without hopping. Building it walks every triangle, so a mesh that is placed again and again
// (a course's greens on every Retry) builds it once and hands it to each MeshCollider. Immutable once built.
#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

class btCollisionShape;

namespace eng {

class MeshShape {
public:
    // Null when the mesh has no usable triangle (indices past the vertices are skipped).
    static std::shared_ptr<const MeshShape> Build(const Mesh& mesh, const Vector3& scale = {1, 1, 1});
    ~MeshShape();
    MeshShape(const MeshShape&) = delete;
    MeshShape& operator=(const MeshShape&) = delete;

    const Vector3& scale() const { return scale_; }

private:
    friend class MeshCollider;
    struct Bullet;
    MeshShape(std::unique_ptr<Bullet> bullet, const Vector3& scale);
    // Bullet shapes are shared read-only between objects, but its API takes them mutable.
    std::shared_ptr<btCollisionShape> Shape() const;

    std::shared_ptr<Bullet> bullet_;
    Vector3 scale_;
};

}  // namespace eng
