/*
 * Generates simple render meshes and derives normals and bounds from mesh data. The builders fill
 * in vertices and indices and finish with RecalculateNormals, which replaces any normals pushed
 * before. The order of a triangle's indices therefore decides both which side is its front and
 * which way its normals point, and reversing it flips the lighting too.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <limits>

namespace eng {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    // Stops before an incomplete triangle at the end of the list, so leftover indices are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = vertices[indices[i]];
        const Vector3& b = vertices[indices[i + 1]];
        const Vector3& c = vertices[indices[i + 2]];
        // Clockwise front faces in a left-handed frame: this cross product points out of the front.
        Vector3 n = glm::cross(b - a, c - a);
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in a shared vertex's normal; only the sum is normalised.
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (auto& n : normals) n = Normalized(n);
}

void Mesh::Bounds(Vector3& min, Vector3& max) const {
    // Starts inverted so that the first vertex replaces both corners. lowest() is needed because
    // min() is the smallest positive float, which would be wrong for meshes with negative
    // coordinates.
    min = Vector3(std::numeric_limits<float>::max());
    max = Vector3(std::numeric_limits<float>::lowest());
    for (const auto& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    // An empty mesh would otherwise return the inverted start values.
    if (vertices.empty()) min = max = Vector3(0);
}

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
    auto m = std::make_shared<Mesh>();
    m->name = "box";
    Vector3 h = size * 0.5f;
    // Each face gets its own four vertices so normals stay flat.
    const Vector3 faces[6][2] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                                 {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
    for (auto& f : faces) {
        Vector3 n = f[0], u = f[1], v = glm::cross(n, u);
        uint32_t base = uint32_t(m->vertices.size());
        for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            // Example: for size (2, 4, 6) the first corner of the +x face is (1, -1, -1) * (1, 2,
            // 3) = (1, -2, -3).
            m->vertices.push_back((n + u * float(su) + v * float(sv)) * h);
            m->normals.push_back(n);
            m->uvs.push_back({(su + 1) * 0.5f, (sv + 1) * 0.5f});
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + i);  // clockwise seen from outside
    }
    m->RecalculateNormals();
    return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int rings, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "sphere";
    for (int r = 0; r <= rings; ++r) {
        float phi = float(M_PI) * float(r) / float(rings);
        // The column at s = segments repeats the positions of s = 0, so that u can reach 1 at the
        // seam instead of jumping back to 0 within the last segment.
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * float(M_PI) * float(s) / float(segments);
            Vector3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            m->vertices.push_back(n * radius);
            m->normals.push_back(n);
            m->uvs.push_back({float(s) / float(segments), float(r) / float(rings)});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // b lies one ring below a: with 8 segments a row has 9 vertices, so ring 2, segment 3
            // gives a = 21 and b = 30. At the poles one triangle of each quad collapses and adds
            // next to nothing to the normals.
            uint32_t a = uint32_t(r * (segments + 1) + s), b = a + uint32_t(segments + 1);
            for (uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) m->indices.push_back(i);
        }
    m->RecalculateNormals();
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "cylinder";
    float h = height * 0.5f;
    for (int s = 0; s <= segments; ++s) {
        float theta = 2.0f * float(M_PI) * float(s) / float(segments);
        Vector3 n(std::cos(theta), 0, std::sin(theta));
        m->vertices.push_back(n * radius + Vector3(0, -h, 0));
        m->vertices.push_back(n * radius + Vector3(0, h, 0));
        m->uvs.push_back({float(s) / float(segments), 0});
        m->uvs.push_back({float(s) / float(segments), 1});
    }
    for (int s = 0; s < segments; ++s) {
        // Vertices alternate bottom and top, so segment 1 starts at 2 and yields triangles 2, 3, 4
        // and 3, 5, 4. Only the side wall is built; the ends stay open.
        uint32_t a = uint32_t(2 * s);
        for (uint32_t i : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) m->indices.push_back(i);
    }
    m->RecalculateNormals();
    return m;
}

// Uses the same vertex and triangle order as TriangleMesh::Grid, so equal arguments give a drawn
// surface that matches the collision surface, holes included. Change the two together.
std::shared_ptr<Mesh> Mesh::Grid(float sizeX, float sizeZ, int cellsX, int cellsZ,
                                 const std::function<bool(int column, int row)>& keepCell) {
    auto m = std::make_shared<Mesh>();
    m->name = "grid";
    for (int row = 0; row <= cellsZ; ++row)
        for (int col = 0; col <= cellsX; ++col)
            m->vertices.push_back(
                {sizeX * (float(col) / float(cellsX) - 0.5f), 0.0f, sizeZ * (float(row) / float(cellsZ) - 0.5f)});
    auto at = [&](int col, int row) { return uint32_t(row * (cellsX + 1) + col); };
    for (int row = 0; row < cellsZ; ++row)
        for (int col = 0; col < cellsX; ++col) {
            if (keepCell && !keepCell(col, row)) continue;
            uint32_t a = at(col, row), b = at(col + 1, row), c = at(col, row + 1), d = at(col + 1, row + 1);
            m->indices.insert(m->indices.end(), {a, c, b, b, c, d});  // clockwise seen from above
        }
    m->RecalculateNormals();
    return m;
}

}  // namespace eng
