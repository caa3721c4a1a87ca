/*
 * Turns a green and its cup into triangle meshes. Each triangle is given the side it should face
 * and its winding is settled as it is appended, so its corners may come in any order. Green cuts
 * the hole along CupRim, and Cup hangs its wall from the same points at the same HeightAt, which
 * closes the seam between the two meshes.
 */
#include "game/play/course/CourseMeshes.h"

#include <cmath>

#include "game/play/course/Triangulator.h"

namespace golf {

using eng::Mesh;
using eng::Vector2;
using eng::Vector3;

namespace {

// Appends a triangle wound so that its front faces the given side.
void AddFacing(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 facing) {
    // With a at the origin, b on +x, c on +z and facing up, the cross product points down, so b
    // and c change places.
    if (glm::dot(glm::cross(b - a, c - a), facing) < 0) std::swap(b, c);
    auto base = uint32_t(m.vertices.size());
    for (const Vector3& v : {a, b, c}) {
        m.vertices.push_back(v);
        m.uvs.push_back({v.x, v.z});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// The corners must go round the quad, since it is split along the diagonal from a to c.
void AddQuadFacing(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 facing) {
    AddFacing(m, a, b, c, facing);
    AddFacing(m, a, c, d, facing);
}

}  // namespace

std::vector<Vector2> CourseMeshes::CupRim(const CupData& cup) {
    std::vector<Vector2> rim;
    // The middle of an edge lies cos(pi/32) times as far out as a corner, so a radius of 0.1 puts
    // the corners at about 0.1005.
    float r = cup.radius / std::cos(float(M_PI) / kCupSegments);
    for (int i = 0; i < kCupSegments; ++i) {
        float a = 2.0f * float(M_PI) * float(i) / kCupSegments;
        rim.push_back(cup.position + Vector2(std::cos(a), std::sin(a)) * r);
    }
    return rim;
}

std::shared_ptr<Mesh> CourseMeshes::Green(const GreenData& green, const CupData* cup) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = green.name;
    Triangulation t = Triangulator::Triangulate(green.outline, cup ? CupRim(*cup) : std::vector<Vector2>{});
    auto lift = [&](Vector2 p) { return Vector3(p.x, green.HeightAt(p), p.y); };
    for (size_t i = 0; i + 2 < t.indices.size(); i += 3)
        AddFacing(*mesh, lift(t.points[t.indices[i]]), lift(t.points[t.indices[i + 1]]),
                  lift(t.points[t.indices[i + 2]]), eng::vec3::up);
    // Side skirt, facing away from the green.
    const auto& o = green.outline;
    // An edge along +x gets an outward side of -z, which is right when the signed area is
    // positive; an outline wound the other way needs the sign flipped.
    float sign = Triangulator::SignedArea(o) > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < o.size(); ++i) {
        Vector2 a = o[i], b = o[(i + 1) % o.size()];
        Vector2 edge = b - a;
        Vector3 outward = Vector3(edge.y, 0, -edge.x) * sign;
        Vector3 ta = lift(a), tb = lift(b);
        Vector3 drop(0, -green.thickness, 0);
        AddQuadFacing(*mesh, ta, tb, tb + drop, ta + drop, outward);
    }
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> CourseMeshes::Cup(const CupData& cup, const GreenData& green) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "cup";
    auto rim = CupRim(cup);
    // The bottom is level, measured from the surface at the cup's centre, so on a slope the wall's
    // height varies round the rim.
    float bottom = green.HeightAt(cup.position) - cup.depth;
    Vector3 centre(cup.position.x, bottom, cup.position.y);
    for (size_t i = 0; i < rim.size(); ++i) {
        Vector2 a = rim[i], b = rim[(i + 1) % rim.size()];
        Vector2 mid = (a + b) * 0.5f;
        Vector3 inward(cup.position.x - mid.x, 0, cup.position.y - mid.y);
        AddQuadFacing(*mesh, {a.x, green.HeightAt(a), a.y}, {b.x, green.HeightAt(b), b.y}, {b.x, bottom, b.y},
                      {a.x, bottom, a.y}, inward);
        AddFacing(*mesh, centre, {a.x, bottom, a.y}, {b.x, bottom, b.y}, eng::vec3::up);
    }
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace golf
