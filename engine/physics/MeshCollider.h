#pragma once
// A triangle mesh for static or kinematic geometry (greens, cups, ramps, walls), shared with the renderer.
// Adjacent triangles are joined so a ball rolls across their shared edges without hopping.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/MeshShape.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshCollider : public Collider {
public:
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    // A shape built from the same mesh is used while the collider's scale is the shape's (one of another scale is
    // built then); without one, the collider builds its own.
    void SetMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const MeshShape> shape = nullptr);
    Vector3 center() const override { return {0, 0, 0}; }

protected:
    std::shared_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Bounds LocalBounds(const Vector3& scale) const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<const MeshShape> prebuilt_;
};

}  // namespace eng
