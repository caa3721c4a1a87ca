#pragma once
// Draws every active ParticleEffect as camera-facing sprites. Each particle's path is a pure function of
// its index and the effect's age, so a frame looks the same however often it is drawn.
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
    void Draw(const eng::World& world, const SceneCamera& camera, const eng::Matrix4& viewProj, double now,
              QuadBatch3D& batch, TextureCache& textures);
    int lastParticleCount() const { return lastCount_; }
    // Whether any effect would be drawn: particles move with time alone.
    static bool AnyActive(const eng::World& world);

private:
    void Emit(const eng::ParticleEffect& effect, float age, const eng::Vector3& right, const eng::Vector3& up,
              QuadBatch3D& batch);
    int lastCount_ = 0;
};

}  // namespace golf::render
