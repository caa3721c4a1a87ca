#include "app/render/ParticlePass.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace golf::render {

namespace {
using eng::Vector3;
using eng::Vector4;

float Rand(int i, int salt) {
    uint32_t h = uint32_t(i) * 2654435761u ^ uint32_t(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return float(h & 0xffffffu) / float(0xffffff);
}

Vector4 Hue(float h) {
    h = std::fmod(h, 1.0f) * 6;
    float x = 1 - std::abs(std::fmod(h, 2.0f) - 1);
    int k = int(h);
    Vector3 c = k == 0 ? Vector3(1, x, 0) : k == 1 ? Vector3(x, 1, 0) : k == 2 ? Vector3(0, 1, x)
              : k == 3 ? Vector3(0, x, 1) : k == 4 ? Vector3(x, 0, 1) : Vector3(1, 0, x);
    return {c, 1};
}
}  // namespace

void ParticlePass::Emit(const eng::ParticleEffect& fx, float age, const Vector3& right, const Vector3& up,
                        QuadBatch3D& batch, QuadBatch3D* glow) {
    const Vector3 origin = fx.transform().position();
    const float scale = std::max(0.05f, fx.transform().lossyScale().y);
    const std::string& kind = fx.effect;
    const float pi = 3.14159265f;
    if (kind == "confetti" || kind == "burst") {
        // One burst: pieces thrown up and out, falling back under gravity, fading at the end.
        float life = fx.duration > 0 ? fx.duration : 2.5f;
        float t = fx.loop ? std::fmod(age, life) : age;
        if (t > life) return;
        for (int i = 0; i < 90; ++i) {
            float a = Rand(i, 1) * 2 * pi, speed = 1.5f + 2.5f * Rand(i, 2);
            Vector3 v(std::cos(a) * speed * 0.5f, 3 + 3 * Rand(i, 3), std::sin(a) * speed * 0.5f);
            Vector3 p = origin + (v * t + Vector3(0, -4.9f, 0) * t * t) * scale;
            Vector4 c = Hue(Rand(i, 4));
            c.a = std::clamp((life - t) / 0.6f, 0.0f, 1.0f);
            batch.AddBillboard(p, 0.05f * scale, right, up, c);
        }
        ++lastCount_;
        return;
    }
    int count = 24;
    for (int i = 0; i < count; ++i) {
        float phase = std::fmod(age * (0.8f + 0.4f * Rand(i, 5)) + Rand(i, 6), 1.0f);
        float a = Rand(i, 7) * 2 * pi + age * 1.5f;
        Vector3 p = origin;
        Vector4 c = fx.color;
        float size = 0.05f;
        if (kind == "fire") {
            p += Vector3(std::cos(a) * 0.08f, phase * 0.45f, std::sin(a) * 0.08f) * scale;
            c = glm::mix(Vector4(1, 0.9f, 0.2f, 1), Vector4(1, 0.2f, 0, 0), phase);
            size = 0.09f * (1 - phase * 0.6f);
        } else if (kind == "ice") {
            p += Vector3(std::cos(a) * 0.2f, 0.1f + 0.15f * std::sin(a * 2), std::sin(a) * 0.2f) * scale;
            c = Vector4(0.8f, 0.95f, 1, 1 - phase);
            size = 0.035f;
        } else if (kind == "disco") {
            p += Vector3(std::cos(a) * 0.3f, 0.05f + 0.2f * Rand(i, 8), std::sin(a) * 0.3f) * scale;
            c = Hue(Rand(i, 9) + age * 0.3f);
            c.a = 0.9f;
            size = 0.04f;
        } else if (kind == "poo") {
            // Flies circling the ball.
            p += Vector3(std::cos(a * 2) * 0.22f, 0.2f + 0.08f * std::sin(a * 5), std::sin(a * 3) * 0.22f) * scale;
            c = Vector4(0.1f, 0.1f, 0.1f, 1);
            size = 0.02f;
        } else if (kind == "water") {
            p += Vector3(std::cos(a) * 0.12f, 0.3f * std::sin(phase * pi), std::sin(a) * 0.12f) * scale;
            c = Vector4(0.3f, 0.6f, 1, 1 - phase);
            size = 0.035f;
        } else {
            p += Vector3(std::cos(a) * 0.4f, phase * 0.8f, std::sin(a) * 0.4f) * scale;
            c.a *= 1 - phase;
        }
        QuadBatch3D& target = (kind == "fire" || kind == "disco") && glow ? *glow : batch;
        target.AddBillboard(p, size * scale * 2, right, up, c);
    }
    ++lastCount_;
}

void ParticlePass::Draw(const eng::World& world, const SceneCamera& camera, const eng::Matrix4& viewProj,
                        double now, QuadBatch3D& batch, TextureCache& textures) {
    lastCount_ = 0;
    Vector3 right = camera.rotation * eng::vec3::right, up = camera.rotation * eng::vec3::up;
    QuadBatch3D* glow = &batch;  // fire and disco share the batch, drawn additively after the rest
    std::vector<const eng::ParticleEffect*> glowing;
    for (auto* fx : world.FindObjectsOfType<eng::ParticleEffect>()) {
        if (!fx->isActiveAndEnabled()) continue;
        if (fx->effect == "fire" || fx->effect == "disco") {
            glowing.push_back(fx);
            continue;
        }
        Emit(*fx, float(now - fx->startedAt), right, up, batch, nullptr);
    }
    GLuint tex = textures.Get("particle");
    batch.Flush(viewProj, tex, false);
    for (auto* fx : glowing) Emit(*fx, float(now - fx->startedAt), right, up, batch, glow);
    batch.Flush(viewProj, tex, true);
}

}  // namespace golf::render
