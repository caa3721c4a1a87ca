#pragma once
// Triangle mesh data shared by renderers and mesh colliders.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;   // one per vertex; RecalculateNormals fills them
    std::vector<Vector2> uvs;       // optional
    std::vector<uint32_t> indices;  // three per triangle, clockwise seen from the front (left-handed)

    void RecalculateNormals();
    // World-space axis-aligned bounds of the vertices, min and max.
    void Bounds(Vector3& min, Vector3& max) const;
    size_t triangleCount() const { return indices.size() / 3; }

    static std::shared_ptr<Mesh> Box(const Vector3& size);
    static std::shared_ptr<Mesh> Sphere(float radius, int rings = 12, int segments = 16);
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16);
    // A flat grid in the xz plane at y = 0, centred on the origin, facing up; cells for which keepCell(column, row)
    // is false are left out, which cuts real holes.
    static std::shared_ptr<Mesh> Grid(float sizeX, float sizeZ, int cellsX, int cellsZ,
                                      const std::function<bool(int column, int row)>& keepCell = {});
};

}  // namespace eng
