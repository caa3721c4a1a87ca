/*
 * Computes particles afresh from their effect's age, so none is stored between frames. Emit walks
 * the particles of one effect, takes their offsets from Path and their varied traits from Rand,
 * and hands each visible one to a sink. Bounds and Draw give the same Emit different sinks, one
 * growing a box and one filling the batch, so with the same camera and time both see the same
 * particles. Draw splits the effects into three passes by look and flushes the batch after each.
 */
#include "app/render/ParticlePass.h"

#include <cmath>

#include "app/render/ParticleLooks.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace golf::render {

namespace {
using eng::Vector3;
using eng::Vector4;
constexpr float kPi = 3.14159265f;

// Hashes to 0..1, both ends included. The same particle and salt give the same value every time,
// which keeps a particle on its course from frame to frame; a new trait needs a salt of its own,
// or it varies in step with another.
float Rand(int i, int salt) {
    uint32_t h = uint32_t(i) * 2654435761u ^ uint32_t(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return float(h & 0xffffffu) / float(0xffffff);
}

// Whole turns wrap round. For example 0.25 becomes 1.5, so k = 1 and x = 0.5, which gives (0.5, 1,
// 0).
Vector4 Hue(float h) {
    h = (h - std::floor(h)) * 6;
    float x = 1 - std::abs(std::fmod(h, 2.0f) - 1);
    int k = int(h);
    Vector3 c = k == 0   ? Vector3(1, x, 0)
                : k == 1 ? Vector3(x, 1, 0)
                : k == 2 ? Vector3(0, 1, x)
                : k == 3 ? Vector3(0, x, 1)
                : k == 4 ? Vector3(x, 0, 1)
                         : Vector3(1, 0, x);
    return {c, 1};
}

// Position of particle i at time t of its life, relative to the effect's origin, at scale 1.
Vector3 Path(const ParticleLook& l, int i, float t, float age) {
    float a = Rand(i, 1) * 2 * kPi;
    switch (l.motion) {
        case ParticleLook::Motion::Burst: {
            float out = l.speed * (0.4f + 0.6f * Rand(i, 2));
            Vector3 v(std::cos(a) * out, l.lift * (0.5f + 0.5f * Rand(i, 3)), std::sin(a) * out);
            return v * t + Vector3(0, -0.5f * l.gravity * t * t, 0);
        }
        case ParticleLook::Motion::Rise: {
            float k = t / l.life;
            // The same salt for x and z keeps the particle on its angle a, at a random share of
            // the radius.
            return {std::cos(a) * l.radius * Rand(i, 4), k * l.lift, std::sin(a) * l.radius * Rand(i, 4)};
        }
        case ParticleLook::Motion::Orbit: {
            // The angle follows age rather than t, so a particle does not jump along its orbit
            // when its life wraps round.
            float b = a + age * l.speed * 2 * kPi * (0.7f + 0.6f * Rand(i, 5));
            // The height swings between -0.4 and 1 times the lift, each particle at its own phase.
            return {std::cos(b) * l.radius, l.lift * (0.3f + 0.7f * std::sin(b * 2 + Rand(i, 6) * 6)),
                    std::sin(b) * l.radius};
        }
        case ParticleLook::Motion::Spiral: {
            float k = t / l.life, b = a + age * l.speed * 2 * kPi;
            return {std::cos(b) * l.radius * k, k * l.lift, std::sin(b) * l.radius * k};
        }
        case ParticleLook::Motion::Ring: {
            float r = l.radius + l.speed * t;
            return {std::cos(a) * r, 0.05f, std::sin(a) * r};
        }
        case ParticleLook::Motion::Fall: {
            float k = t / l.life;
            return {std::cos(a) * l.radius * Rand(i, 7), l.lift * (1 - k), std::sin(a) * l.radius * Rand(i, 7)};
        }
    }
    return {0, 0, 0};
}
}  // namespace

bool ParticlePass::Emit(const eng::ParticleEffect& fx, float age, const Vector3& right, const Vector3& up,
                        const Sink& sink) {
    // Looks are in world units: effect objects ride on a ball scaled to its size, which must not shrink them;
    // a scale of zero still hides them with their object (a ball in the cup).
    if (std::abs(fx.transform().lossyScale().y) < 1e-4f) return false;
    const ParticleLook& l = ParticleLook::Of(fx.effect);
    const Vector3 origin = fx.transform().position();
    const bool burst = !l.IsAura();
    float span = fx.duration > 0 ? fx.duration : l.life;
    // Tested before the fmod below, which would otherwise wrap the age and start the burst again.
    if (burst && !fx.loop && age > span) return false;  // a one-off burst is over
    bool any = false;
    for (int i = 0; i < l.count; ++i) {
        // Bursts throw every particle at once; auras stagger them so the stream never gaps.
        float t = burst ? std::fmod(age, span) : std::fmod(age + Rand(i, 8) * l.life, l.life);
        float life = burst ? span : l.life;
        Vector4 c = l.ownColour ? l.tint : fx.color * l.tint;
        // The hue goes round once in five seconds; only the colour is replaced, so the effect's
        // alpha still counts.
        if (l.rainbow) c = Vector4(Vector3(Hue(Rand(i, 9) + age * 0.2f)), c.a);
        // Fades over the last 30 percent of the life: with life 1 and t = 0.85, alpha is scaled by
        // 0.15 / 0.3 = 0.5.
        c.a *= std::clamp((life - t) / (0.3f * life), 0.0f, 1.0f);
        if (c.a <= 0.01f) continue;
        Vector3 r = right, u = up;
        if (l.sharp) {
            // Paper pieces tumble: each turns about the view axis at its own rate.
            float spin = Rand(i, 11) * 2 * kPi + age * (2 + 4 * Rand(i, 12));
            // Both axes turn by the same angle, so they stay perpendicular and the piece keeps its
            // shape.
            r = right * std::cos(spin) + up * std::sin(spin);
            u = up * std::cos(spin) - right * std::sin(spin);
        }
        sink(origin + Path(l, i, t, age), l.size * 2, r, u, c);
        any = true;
    }
    return any;
}

std::optional<ParticlePass::Box> ParticlePass::Bounds(const eng::World& world, const SceneCamera& camera,
                                                      double now) {
    std::optional<Box> box;
    Sink grow = [&](const Vector3& centre, float radius, const Vector3&, const Vector3&, const Vector4&) {
        Vector3 reach(radius * 1.5f);  // a turned square's corners lie within radius times the root of two
        // The first visible particle starts the box; when there is none, the result stays empty.
        if (!box) box = Box{centre - reach, centre + reach};
        box->min = glm::min(box->min, centre - reach);
        box->max = glm::max(box->max, centre + reach);
    };
    Vector3 right = camera.rotation * eng::vec3::right, up = camera.rotation * eng::vec3::up;
    for (auto* fx : world.FindObjectsOfType<eng::ParticleEffect>())
        if (fx->isActiveAndEnabled()) Emit(*fx, float(now - fx->startedAt), right, up, grow);
    return box;
}

void ParticlePass::Draw(const eng::World& world, const SceneCamera& camera, const eng::Matrix4& viewProj, double now,
                        QuadBatch3D& batch, TextureCache& textures) {
    lastCount_ = 0;
    Vector3 right = camera.rotation * eng::vec3::right, up = camera.rotation * eng::vec3::up;
    // Three batches: soft dots, hard-edged pieces, then glowing ones added on top.
    std::vector<const eng::ParticleEffect*> effects;
    for (auto* fx : world.FindObjectsOfType<eng::ParticleEffect>())
        if (fx->isActiveAndEnabled()) effects.push_back(fx);
    Sink add = [&](const Vector3& centre, float radius, const Vector3& r, const Vector3& u, const Vector4& colour) {
        batch.AddBillboard(centre, radius, r, u, colour);
    };
    // The three conditions below exclude each other and cover every look, so an effect is drawn in
    // one pass and lastCount_ counts it once, provided it showed a particle.
    auto pass = [&](auto wanted, const char* texture, bool additive) {
        for (auto* fx : effects)
            if (wanted(ParticleLook::Of(fx->effect)) && Emit(*fx, float(now - fx->startedAt), right, up, add))
                ++lastCount_;
        batch.Flush(viewProj, textures.Get(texture), additive);
    };
    pass([](const ParticleLook& l) { return !l.glow && !l.sharp; }, "particle", false);
    pass([](const ParticleLook& l) { return !l.glow && l.sharp; }, "white", false);
    pass([](const ParticleLook& l) { return l.glow; }, "particle", true);
}

}  // namespace golf::render
