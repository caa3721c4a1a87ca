#pragma once
// The 3D pass: sky, every active mesh renderer with its material, the cup, the ball's soft shadow and the
// particle effects, seen from one camera.
#include <map>
#include <memory>
#include <optional>

#include "app/render/CupDecor.h"
#include "app/render/GpuMesh.h"
#include "app/render/ParticlePass.h"
#include "app/render/QuadBatch3D.h"
#include "app/render/SceneCamera.h"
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
};

class SceneRenderer {
public:
    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Render(eng::World& world, const SceneCamera& camera, int width, int height, double now);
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
    void BindMaterial(const eng::Matrix4& model, const eng::Material& material);
    // Draws with the winding the model matrix leaves on screen as the front; culling is the caller's to enable.
    void DrawCulled(const GpuMesh& mesh, const eng::Matrix4& model, const eng::Material& material);
    GpuMesh& Upload(const std::shared_ptr<eng::Mesh>& mesh);
    void DrawBallShadow(eng::World& world, double now);

    ShaderProgram lit_;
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
};

}  // namespace golf::render
