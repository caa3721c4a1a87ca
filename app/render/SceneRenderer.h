#pragma once
// The 3D pass: sky, every active mesh renderer with its material, the cup, the ball's soft shadow and the
// particle effects, seen from one camera.
#include <map>
#include <memory>
#include <optional>

#include "app/render/CupDecor.h"
#include "app/render/GpuMesh.h"
#include "app/render/ParticlePass.h"
#include "app/render/PixelRect.h"
#include "app/render/QuadBatch3D.h"
#include "app/render/SceneCamera.h"
#include "app/render/SceneKey.h"
#include "app/render/ShaderProgram.h"
#include "app/render/SkyPass.h"
#include "app/render/TextureCache.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
class World;
}

namespace golf::render {

struct SceneStats {
    int meshesDrawn = 0;
    int effectsDrawn = 0;
    bool ballShadow = false;
    bool cupDrawn = false;
    float redrawnShare = 1;            // of the scene's pixels drawn again: below 1 over an unchanged last frame
    std::optional<PixelRect> redrawn;  // the only box drawn again over the last frame; none when all was drawn
};

class SceneRenderer {
public:
    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // `overLastFrame`: the target still holds the last frame this renderer drew, at the same size, so what did
    // not change since need not be drawn again.
    void Render(eng::World& world, const SceneCamera& camera, int width, int height, double now,
                bool overLastFrame = false);
    // One lit mesh with the current camera, front faces only; for decorations drawn alongside the scene.
    void DrawLit(const eng::Mesh& mesh, const eng::Matrix4& model, const eng::Material& material);

    TextureCache& textures() { return textures_; }
    const SceneStats& stats() const { return stats_; }

private:
    struct Drawn {
        const eng::MeshRenderer* renderer;
        GpuMesh* mesh;
        eng::Matrix4 model;
        float far;  // distance from the eye to the far side of the mesh's bounding sphere
    };
    struct Shadow {
        eng::Vector3 centre, t, b;  // the blob's centre and its two half-axes on the ground
        float alpha;
    };
    // Turf without a picture of its own gets mowing stripes in its colour.
    static bool Mown(const eng::MeshRenderer& r);
    // The camera's lens is in the key, its pose is not: that is compared with the pose a frame was drawn from.
    SceneKey KeyOf(const SceneCamera& camera, int width, int height, const eng::Vector4& top,
                   const eng::Vector4& horizon, const eng::Vector4& ground, const std::optional<eng::Vector3>& cup,
                   const std::optional<Shadow>& shadow) const;
    // What of the last frame must be drawn again, all of it when none; settles the pose to draw from.
    std::optional<PixelRect> PlanRedraw(const eng::World& world, const SceneCamera& camera, SceneKey key,
                                        const std::optional<eng::Vector3>& cup, float nearest, int width, int height,
                                        double now, bool overLastFrame);
    std::optional<PixelRect> ScreenBounds(const eng::Vector3& min, const eng::Vector3& max, int width,
                                          int height) const;
    void BindMaterial(const eng::Matrix4& model, const eng::Material& material, bool mown = false);
    // Draws with the winding the model matrix leaves on screen as the front; culling is the caller's to enable.
    void DrawCulled(const GpuMesh& mesh, const eng::Matrix4& model, const eng::Material& material, bool mown = false);
    GpuMesh& Upload(const std::shared_ptr<eng::Mesh>& mesh);
    std::optional<Shadow> BallShadow(eng::World& world) const;
    void DrawBallShadow(const Shadow& shadow);

    ShaderProgram plain_, textured_, mown_;  // the lit surfaces: plain, with a picture, mown turf
    SkyPass sky_;
    QuadBatch3D quads_;
    ParticlePass particles_;
    CupDecor cup_;
    TextureCache textures_;
    struct Cached {
        std::weak_ptr<eng::Mesh> source;
        std::unique_ptr<GpuMesh> gpu;
    };
    std::map<const eng::Mesh*, Cached> meshes_;
    std::map<const eng::Mesh*, std::unique_ptr<GpuMesh>> decorMeshes_;
    std::vector<Drawn> opaque_, transparent_;  // kept between frames for their capacity
    eng::Matrix4 viewProj_{1};
    eng::Vector3 eye_{0};
    eng::Vector4 fogColor_{1};
    SceneStats stats_;
    SceneKey lastKey_;
    SceneCamera drawnFrom_;  // the pose of the last frame drawn in full
    std::optional<PixelRect> lastParticles_;  // where the last frame drew particles; none: unknown
};

}  // namespace golf::render
