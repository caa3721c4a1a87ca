#pragma once
// Draws every active ParticleEffect as camera-facing sprites. Each particle's path is a pure function of
// its index and the effect's age, so a frame looks the same however often it is drawn.
#include <functional>
#include <optional>

#include "app/render/QuadBatch3D.h"
#include "app/render/SceneCamera.h"
#include "app/render/TextureCache.h"

namespace eng {
class World;
class ParticleEffect;
}  // namespace eng

namespace golf::render {

class ParticlePass {
public:
    struct Box {
        eng::Vector3 min, max;
    };
    void Draw(const eng::World& world, const SceneCamera& camera, const eng::Matrix4& viewProj, double now,
              QuadBatch3D& batch, TextureCache& textures);
    int lastParticleCount() const { return lastCount_; }
    // The world box holding every particle drawn at `now` seen from `camera`; none when none is drawn.
    static std::optional<Box> Bounds(const eng::World& world, const SceneCamera& camera, double now);

private:
    using Sink = std::function<void(const eng::Vector3& centre, float radius, const eng::Vector3& right,
                                    const eng::Vector3& up, const eng::Vector4& colour)>;
    // Hands each particle of the effect at that age to `sink`; answers whether there was any.
    static bool Emit(const eng::ParticleEffect& effect, float age, const eng::Vector3& right, const eng::Vector3& up,
                     const Sink& sink);
    int lastCount_ = 0;
};

}  // namespace golf::render
