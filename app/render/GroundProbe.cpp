/*
 * Casts a ray straight down through the triangles of the world's active mesh renderers and keeps
 * the nearest hit. The ray is taken into each mesh's local space, which spares transforming the
 * vertices, and hit distances are turned back into world units so that objects of different scale
 * compare fairly. Each hit shortens bestDist, which tightens both the box reject and the triangle
 * test for what follows.
 */
#include "app/render/GroundProbe.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace golf::render {

namespace {
// Möller–Trumbore; returns the distance along the ray or a negative value.
float RayTriangle(const eng::Vector3& o, const eng::Vector3& d, const eng::Vector3& a, const eng::Vector3& b,
                  const eng::Vector3& c) {
    eng::Vector3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
    float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area. Either sign passes otherwise, so both faces can be hit.
    if (std::abs(det) < 1e-9f) return -1;
    float inv = 1 / det;
    eng::Vector3 t = o - a;
    float u = glm::dot(t, p) * inv;
    if (u < 0 || u > 1) return -1;
    eng::Vector3 q = glm::cross(t, e1);
    float v = glm::dot(d, q) * inv;
    if (v < 0 || u + v > 1) return -1;
    return glm::dot(e2, q) * inv;
}

// Climbs the parent chain starting at the object itself, so root counts as being under root.
bool Under(const eng::Transform* t, const eng::GameObject* root) {
    for (; t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}
}  // namespace

std::optional<GroundHit> ProbeGround(const eng::World& world, const eng::Vector3& from, float maxDistance,
                                     const eng::GameObject* ignore) {
    std::optional<GroundHit> best;
    float bestDist = maxDistance;
    for (auto* filter : world.FindObjectsOfType<eng::MeshFilter>()) {
        if (!filter->mesh || (ignore && Under(&filter->transform(), ignore))) continue;
        auto* renderer = filter->GetComponent<eng::MeshRenderer>();
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        eng::Matrix4 toWorld = filter->transform().localToWorldMatrix();
        eng::Matrix4 toLocal = glm::inverse(toWorld);
        eng::Vector3 o = eng::Vector3(toLocal * eng::Vector4(from, 1));
        // The w of 0 keeps translation out of a direction. Its length is local units per world
        // unit: an object scaled by 2 gives 0.5, so a local distance of 1 becomes 1 / 0.5 = 2 in
        // the world.
        eng::Vector3 d = eng::Vector3(toLocal * eng::Vector4(0, -1, 0, 0));
        float scale = glm::length(d);
        if (scale < 1e-9f) continue;
        d /= scale;
        const eng::Mesh& m = *filter->mesh;
        eng::Vector3 lo, hi;
        m.Bounds(lo, hi);
        // Cheap reject: the local ray must pass the mesh's box sideways.
        eng::Vector3 far = o + d * (bestDist * scale);
        eng::Vector3 rayLo = glm::min(o, far), rayHi = glm::max(o, far);
        if (glm::any(glm::lessThan(rayHi, lo)) || glm::any(glm::greaterThan(rayLo, hi))) continue;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const auto& a = m.vertices[m.indices[i]];
            const auto& b = m.vertices[m.indices[i + 1]];
            const auto& c = m.vertices[m.indices[i + 2]];
            float t = RayTriangle(o, d, a, b, c);
            if (t < 0) continue;
            float worldDist = t / scale;
            if (worldDist >= bestDist) continue;
            eng::Vector3 n = glm::normalize(glm::cross(b - a, c - a));
            // Normals go by the inverse transpose of toWorld, which is the transpose of toLocal;
            // this keeps them perpendicular to the surface under uneven scaling.
            eng::Vector3 wn = glm::normalize(eng::Vector3(glm::transpose(toLocal) * eng::Vector4(n, 0)));
            // The winding may leave the normal pointing down; callers get the side facing the
            // probe's start.
            if (wn.y < 0) wn = -wn;
            bestDist = worldDist;
            best = GroundHit{from + eng::Vector3(0, -worldDist, 0), wn};
        }
    }
    return best;
}

}  // namespace golf::render
