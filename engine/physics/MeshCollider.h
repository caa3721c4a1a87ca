#pragma once
// A triangle mesh for static or kinematic geometry (greens, ramps, walls). Adjacent triangles are joined so a
// ball rolls across their shared edges without hopping.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace eng {

class MeshCollider : public Collider {
public:
    const TriangleMesh& mesh() const { return mesh_; }
    void SetMesh(TriangleMesh mesh);
    Vector3 center() const override { return {0, 0, 0}; }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Bounds LocalBounds(const Vector3& scale) const override;

private:
    TriangleMesh mesh_;
};

}  // namespace eng
