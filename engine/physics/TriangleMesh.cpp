/*
 * Builds a flat grid, all vertices first and then two triangles for each kept cell. Both cell
 * counts must be at least 1, since positions divide by them.
 */
#include "engine/physics/TriangleMesh.h"

namespace eng {

TriangleMesh TriangleMesh::Grid(float sizeX, float sizeZ, int cellsX, int cellsZ,
                                const std::function<bool(int column, int row)>& keepCell) {
    TriangleMesh mesh;
    for (int row = 0; row <= cellsZ; ++row)
        for (int col = 0; col <= cellsX; ++col)
            mesh.vertices.push_back({sizeX * (float(col) / float(cellsX) - 0.5f), 0.0f,
                                     sizeZ * (float(row) / float(cellsZ) - 0.5f)});
    // A row holds cellsX + 1 vertices: with cellsX = 2, column 1 of row 1 is index 4.
    auto at = [&](int col, int row) { return row * (cellsX + 1) + col; };
    for (int row = 0; row < cellsZ; ++row)
        for (int col = 0; col < cellsX; ++col) {
            // Vertices of skipped cells remain, which keeps this numbering valid.
            if (keepCell && !keepCell(col, row)) continue;
            // Wound so that the normal (b - a) x (c - a) points up (+y).
            int a = at(col, row), b = at(col + 1, row), c = at(col, row + 1), d = at(col + 1, row + 1);
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
    return mesh;
}

}  // namespace eng
