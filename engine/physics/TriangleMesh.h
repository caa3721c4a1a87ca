#pragma once
// Vertices and triangle indices (three per triangle) of a surface, in an object's local frame.
#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    size_t triangleCount() const { return indices.size() / 3; }

    // A flat grid in the xz plane at y = 0, centred on the origin, cells x cells of the given size, triangles
    // facing up. Cells for which keepCell(column, row) is false are left out, which cuts real holes.
    static TriangleMesh Grid(float sizeX, float sizeZ, int cellsX, int cellsZ,
                             const std::function<bool(int column, int row)>& keepCell = {});
};

}  // namespace eng
