/*
 * Draws the cup's lining, the pin and the flag around one point on the green. The constructor
 * builds the two solid meshes once and Draw only places them; the flag changes with time, so
 * DrawFlag adds its quads to a batch anew on each call. DrawFlag and FlagBounds work from the same
 * constants and must change together, or the box no longer holds the cloth.
 */
#include "app/render/CupDecor.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/render/SceneRenderer.h"

namespace golf::render {

namespace {
constexpr float kFlagLength = 0.5f, kFlagHeight = 0.3f, kFlagWave = 0.05f, kFlagDrop = 0.22f;

// An open tube seen from inside, with a floor: the cut in the green shows it.
std::shared_ptr<eng::Mesh> Liner(float radius, float depth, int segments) {
    auto m = std::make_shared<eng::Mesh>();
    m->name = "cup-liner";
    // Runs up to s == segments, so the first rim point is repeated and the seam closes without
    // wrapping an index: 24 segments give 25 pairs, 50 vertices.
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * 3.14159265f * float(s) / float(segments);
        eng::Vector3 rim(std::cos(a) * radius, 0, std::sin(a) * radius);
        // The radius must be above zero, or there is no direction to normalize.
        eng::Vector3 inward = -glm::normalize(rim);
        m->vertices.push_back(rim + eng::Vector3(0, 0.002f, 0));
        m->vertices.push_back(rim + eng::Vector3(0, -depth, 0));
        m->normals.push_back(inward);
        m->normals.push_back(inward);
    }
    for (int s = 0; s < segments; ++s) {
        uint32_t a = uint32_t(2 * s);
        // Even indices lie on the rim, odd ones on the floor's edge; this order winds
        // counter-clockwise as seen from inside the tube.
        for (uint32_t i : {a, a + 1, a + 2, a + 2, a + 1, a + 3}) m->indices.push_back(i);
    }
    uint32_t centre = uint32_t(m->vertices.size());
    m->vertices.push_back({0, -depth, 0});
    m->normals.push_back({0, 1, 0});
    for (int s = 0; s < segments; ++s) {
        // Centre, next edge point, this edge point: counter-clockwise as seen from above, matching
        // the upward normal.
        m->indices.push_back(centre);
        m->indices.push_back(uint32_t(2 * s + 3));
        m->indices.push_back(uint32_t(2 * s + 1));
    }
    m->uvs.assign(m->vertices.size(), eng::Vector2(0));
    return m;
}
}  // namespace

CupDecor::CupDecor() : liner_(Liner(kCupRadius, 0.22f, 24)), pin_(eng::Mesh::Cylinder(0.018f, kPinHeight, 8)) {}

void CupDecor::Draw(SceneRenderer& renderer, const eng::Vector3& cup, double now) {
    eng::Material dark;
    dark.color = {0.08f, 0.09f, 0.08f, 1};
    renderer.DrawLit(*liner_, glm::translate(eng::Matrix4(1), cup), dark);
    eng::Material pin;
    pin.color = {0.95f, 0.95f, 0.92f, 1};
    pin.smoothness = 0.6f;
    renderer.DrawLit(*pin_, glm::translate(eng::Matrix4(1), cup + eng::Vector3(0, kPinHeight * 0.5f - 0.2f, 0)), pin);
}

void CupDecor::DrawFlag(QuadBatch3D& batch, const eng::Vector3& cup, double now) const {
    // Two strips wide enough to see a wave travel along the cloth.
    const int strips = 8;
    eng::Vector3 top = cup + eng::Vector3(0, kPinHeight - kFlagDrop, 0);
    auto at = [&](float u) {
        // The factor u holds the cloth still at the pin and lets it swing by the full kFlagWave at
        // its free end.
        float wave = std::sin(u * 6.0f - float(now) * 4.0f) * kFlagWave * u;
        return eng::Vector3(u * kFlagLength, 0, wave);
    };
    for (int i = 0; i < strips; ++i) {
        float u0 = float(i) / strips, u1 = float(i + 1) / strips;
        eng::Vector3 p0 = top + at(u0), p1 = top + at(u1);
        eng::Vector3 down(0, -kFlagHeight, 0);
        batch.Add(p0, p1, p1 + down, p0 + down, {1, 1, 1, 1});
    }
}

void CupDecor::FlagBounds(const eng::Vector3& cup, eng::Vector3& min, eng::Vector3& max) {
    eng::Vector3 top = cup + eng::Vector3(0, kPinHeight - kFlagDrop, 0);
    min = top + eng::Vector3(0, -kFlagHeight, -kFlagWave);
    max = top + eng::Vector3(kFlagLength, 0, kFlagWave);
}

}  // namespace golf::render
