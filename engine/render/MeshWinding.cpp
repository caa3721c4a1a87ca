/*
 * Checks triangle winding in one pass over the triangles, followed by a search of their edges.
 * Corners are snapped to grid cells so that repeated vertices compare equal, and each edge is
 * stored with its direction. Sorting the edges then exposes neighbours that disagree and tells
 * open meshes from closed ones, whose signed volume gives the facing.
 */
#include "engine/render/MeshWinding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace eng {

namespace {

constexpr float kCell = 1e-4f;
using Point = std::array<int32_t, 3>;  // in cells: a course spans far less than the 200 km this reaches
using Edge = std::pair<Point, Point>;

Point Quantise(const Vector3& v) {
    // The cast drops the fraction, so half a cell is added away from zero first: 0.00026 becomes
    // 2.6, then 3.1, then cell 3, and -0.00026 becomes -3.
    auto cell = [](float x) { return int32_t(x / kCell + (x < 0 ? -0.5f : 0.5f)); };
    return {cell(v.x), cell(v.y), cell(v.z)};
}

std::string Where(const Point& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", double(p[0]) * kCell, double(p[1]) * kCell,
                  double(p[2]) * kCell);
    return text;
}

}  // namespace

std::string WindingFault(const Mesh& mesh) {
    const auto& vs = mesh.vertices;
    if (mesh.indices.size() % 3 != 0) return "the index count is not a multiple of three";
    for (uint32_t i : mesh.indices)
        if (i >= vs.size())
            return "index " + std::to_string(i) + " is past the last of " + std::to_string(vs.size()) + " vertices";
    const bool hasNormals = mesh.normals.size() == vs.size();

    std::vector<Edge> edges;  // every triangle's edges in the direction it runs along them
    edges.reserve(mesh.indices.size());
    double volume = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t k[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const Vector3 &a = vs[k[0]], &b = vs[k[1]], &c = vs[k[2]];
        const Point p[3] = {Quantise(a), Quantise(b), Quantise(c)};
        const Vector3 front = glm::cross(b - a, c - a);
        // Skipped triangles add no edges, since two corners in one cell would give an edge from a
        // point to itself.
        if (p[0] == p[1] || p[1] == p[2] || p[2] == p[0] || glm::dot(front, front) < 1e-14f) continue;
        if (hasNormals && glm::dot(front, mesh.normals[k[0]] + mesh.normals[k[1]] + mesh.normals[k[2]]) < 0)
            return "triangle " + std::to_string(t / 3) + " at " + Where(p[0]) + " faces against its normals";
        for (int e = 0; e < 3; ++e) edges.emplace_back(p[e], p[(e + 1) % 3]);
        // Adds six times the signed volume of the tetrahedron this triangle forms with the origin;
        // the sum is positive for a closed mesh facing outwards, 6 for a unit cube.
        volume += glm::dot(a, glm::cross(b, c));
    }
    std::sort(edges.begin(), edges.end());
    // Neighbours wound alike run along their shared edge in opposite directions, never the same one.
    if (auto twice = std::adjacent_find(edges.begin(), edges.end()); twice != edges.end())
        return "two triangles meeting at " + Where(twice->first) + " are wound opposite ways";
    for (const Edge& e : edges)
        if (!std::binary_search(edges.begin(), edges.end(), Edge{e.second, e.first}))
            return {};  // open: no inside to face away from
    if (!edges.empty() && volume <= 0) return "the closed mesh faces inwards";
    return {};
}

}  // namespace eng
