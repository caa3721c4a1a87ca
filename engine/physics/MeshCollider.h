#pragma once
// A triangle mesh for static or kinematic geometry (greens, cups, ramps, walls), shared with the renderer.
// Adjacent triangles are joined so a ball rolls across their shared edges without hopping.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshCollider : public Collider {
public:
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    Vector3 center() const override { return {0, 0, 0}; }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Bounds LocalBounds(const Vector3& scale) const override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace eng
