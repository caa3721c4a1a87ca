#include "app/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/art/WorldPalette.h"
#include "app/render/GroundProbe.h"
#include "app/render/SceneObjects.h"
#include "engine/core/World.h"
#include "game/play/PlayLayers.h"

namespace golf::render {

namespace {
// Lit per vertex and fogged per pixel: in a software renderer every instruction of the fragment shader counts
// many times over, and the course's large flat faces light the same either way. Fog is not linear across a
// face, so it stays per pixel.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel, uViewProj, uNormalMat;
uniform vec3 uLightDir, uEye, uSkyLight, uGroundLight;
uniform float uSmoothness;
out vec3 vLight;
out float vHighlight;
out vec3 vToEye;
out vec2 vUv;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(uNormalMat) * aNormal);
    vToEye = uEye - w.xyz;
    vec3 toEye = normalize(vToEye);
    if (dot(n, toEye) < 0.0) n = -n;  // open and one-sided meshes light the side we see
    vec3 l = -normalize(uLightDir);
    float diffuse = max(dot(n, l), 0.0);
    vLight = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) + vec3(0.75) * diffuse;
    vHighlight = pow(max(dot(reflect(-l, n), toEye), 0.0), 8.0 + 56.0 * uSmoothness) * uSmoothness * 0.6;
    vUv = aUv;
    gl_Position = uViewProj * w;
}
)";
// One program a surface: a software renderer runs both sides of a branch, so a plain material in a program that
// may sample would pay for every filtered texel.
const char* kFragment = R"(
in vec3 vLight;
in float vHighlight;
in vec3 vToEye;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform vec4 uFog;
uniform float uUnlit;
out vec4 oColor;
void main() {
    vec4 base = uColor;
#if TEXTURED
    base *= texture(uTex, vUv);
#elif MOWN
    // Mowing stripes, a band of 0.9 then one of 1 along v, averaged over the pixel's footprint.
    float w = max(fwidth(vUv.y), 1e-4), a = vUv.y - 0.5 * w, b = vUv.y + 0.5 * w;
    float light = (floor(b) * 0.5 + max(fract(b) - 0.5, 0.0) - floor(a) * 0.5 - max(fract(a) - 0.5, 0.0)) / w;
    base.rgb *= mix(0.9, 1.0, light);
#endif
    vec3 rgb = mix(base.rgb * vLight + vec3(vHighlight), base.rgb, uUnlit);
    float fog = clamp((length(vToEye) - 40.0) / 160.0, 0.0, 0.7);
    oColor = vec4(mix(rgb, uFog.rgb, fog), base.a);
}
)";
std::string LitFragment(bool textured, bool mown) {
    return std::string("#version 330 core\n#define TEXTURED ") + (textured ? "1" : "0") + "\n#define MOWN " +
           (mown ? "1" : "0") + "\n" + kFragment;
}
const eng::Vector3 kLightDir = glm::normalize(eng::Vector3(-0.35f, -1.0f, 0.45f));
eng::Vector3 BoxCorner(const eng::Vector3& min, const eng::Vector3& max, int i) {
    return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
}
// From a point to a box placed in the world, or rather to the world-aligned box around it: never further.
float DistanceToPlacedBox(const eng::Vector3& point, const eng::Vector3& min, const eng::Vector3& max,
                          const eng::Matrix4& model) {
    eng::Vector3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        eng::Vector3 corner(model * eng::Vector4(BoxCorner(min, max, i), 1));
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
    }
    return glm::distance(point, glm::clamp(point, lo, hi));
}
// How far, in the scene's pixels, the camera may have drifted from the pose a kept frame was drawn from.
constexpr float kStillPixels = 0.25f;
}  // namespace

SceneRenderer::SceneRenderer()
    : plain_(kVertex, LitFragment(false, false).c_str()),
      textured_(kVertex, LitFragment(true, false).c_str()),
      mown_(kVertex, LitFragment(false, true).c_str()) {}

// Returns the GPU copy of a mesh, creating or refreshing it as needed. The GpuMesh sits behind a
// unique_ptr, so the pointers Render keeps in its lists survive further insertions into the cache.
GpuMesh& SceneRenderer::Upload(const std::shared_ptr<eng::Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    // The key is a bare address, which a new mesh may reuse after an old one is freed. Comparing
    // the weak reference catches that, and the stale entry is replaced below.
    if (it != meshes_.end() && it->second.source.lock() == mesh) {
        it->second.gpu->Refresh(*mesh);
        return *it->second.gpu;
    }
    Cached c{mesh, std::make_unique<GpuMesh>(*mesh)};
    auto& slot = meshes_[mesh.get()] = std::move(c);
    return *slot.gpu;
}

void SceneRenderer::BindMaterial(const eng::Matrix4& model, const eng::Material& material, bool mown) {
    bool textured = !material.mainTexture.empty();
    ShaderProgram& lit = textured ? textured_ : mown ? mown_ : plain_;
    lit.Use();
    lit.Set("uModel", model);
    lit.Set("uNormalMat", glm::transpose(glm::inverse(model)));
    lit.Set("uColor", material.color);
    lit.Set("uSmoothness", material.smoothness);
    lit.Set("uUnlit", material.unlit ? 1.0f : 0.0f);
    if (textured) glBindTexture(GL_TEXTURE_2D, textures_.Get(material.mainTexture));
}

// Uploads a mesh the first time its address is seen and reuses that copy without refreshing it, so
// a mesh passed here must keep its address and contents.
void SceneRenderer::DrawLit(const eng::Mesh& mesh, const eng::Matrix4& model, const eng::Material& material) {
    auto& gpu = decorMeshes_[&mesh];
    if (!gpu) gpu = std::make_unique<GpuMesh>(mesh);
    DrawCulled(*gpu, model, material);
}

void SceneRenderer::DrawCulled(const GpuMesh& mesh, const eng::Matrix4& model, const eng::Material& material,
                               bool mown) {
    // Clockwise seen from the front (a left-handed frame keeps that on screen); a mirroring transform turns it.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
    BindMaterial(model, material, mown);
    mesh.Draw();
}

std::optional<SceneRenderer::Shadow> SceneRenderer::BallShadow(eng::World& world) const {
    eng::GameObject* ball = FindBall(world);
    if (!ball) return std::nullopt;
    eng::Vector3 p = ball->transform().position();
    float size = ball->transform().lossyScale().y;
    if (size <= 0.001f) return std::nullopt;  // a hidden ball (in the cup) casts nothing
    auto hit = ProbeGround(world, p, 6.0f, ball);
    if (!hit) return std::nullopt;
    float height = std::max(0.0f, p.y - hit->point.y - size * 0.5f);
    float radius = size * (0.75f + height * 0.4f);
    float alpha = std::clamp(0.55f - height * 0.25f, 0.1f, 0.55f);
    eng::Vector3 n = hit->normal;
    eng::Vector3 t = glm::normalize(glm::cross(n, std::abs(n.z) < 0.9f ? eng::vec3::forward : eng::vec3::right));
    eng::Vector3 b = glm::cross(n, t);
    return Shadow{hit->point + n * 0.004f, t * radius, b * radius, alpha};
}

void SceneRenderer::DrawBallShadow(const Shadow& s) {
    quads_.Add(s.centre - s.t - s.b, s.centre + s.t - s.b, s.centre + s.t + s.b, s.centre - s.t + s.b,
               {0, 0, 0, s.alpha});
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    quads_.Flush(viewProj_, textures_.Get("blob"));
    glDisable(GL_POLYGON_OFFSET_FILL);
    stats_.ballShadow = true;
}

std::optional<PixelRect> SceneRenderer::ScreenBounds(const eng::Vector3& min, const eng::Vector3& max, int width,
                                                     int height) const {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 8; ++i) {
        eng::Vector4 clip = viewProj_ * eng::Vector4(BoxCorner(min, max, i), 1);
        if (clip.w <= 0.01f) return std::nullopt;  // behind the eye: no rectangle holds it
        float x = (clip.x / clip.w * 0.5f + 0.5f) * float(width), y = (clip.y / clip.w * 0.5f + 0.5f) * float(height);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    // Two pixels' margin for rasterisation at the edges.
    int left = std::clamp(int(std::floor(x0)) - 2, 0, width), bottom = std::clamp(int(std::floor(y0)) - 2, 0, height);
    int right = std::clamp(int(std::ceil(x1)) + 2, 0, width), top = std::clamp(int(std::ceil(y1)) + 2, 0, height);
    return PixelRect{left, bottom, right - left, top - bottom};
}

void SceneRenderer::Render(eng::World& world, const SceneCamera& camera, int width, int height, double now,
                           bool overLastFrame) {
    stats_ = {};
    float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    viewProj_ = camera.Projection(aspect) * camera.View();
    eye_ = camera.position;

    const eng::Sky* sky = world.Service<eng::Sky>();
    const art::WorldPalette& palette = art::WorldPalette::ForWorld(sky ? sky->material : "");
    eng::Vector4 top = sky ? sky->top : palette.skyTop, horizon = sky ? sky->horizon : palette.skyHorizon;
    fogColor_ = horizon;

    opaque_.clear();
    transparent_.clear();
    float nearest = camera.farClip;  // from the eye to the nearest thing drawn
    for (auto* r : world.FindObjectsOfType<eng::MeshRenderer>()) {
        if (!r->enabled()) continue;
        auto* f = r->GetComponent<eng::MeshFilter>();
        if (!f || !f->mesh || f->mesh->indices.empty()) continue;
        GpuMesh& gpu = Upload(f->mesh);
        eng::Matrix4 model = r->transform().localToWorldMatrix();
        // The bounding sphere's far side: a ground under everything goes after what stands on it.
        float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
        float far = glm::distance(eng::Vector3(model * eng::Vector4(gpu.centre(), 1)), eye_) + gpu.radius() * scale;
        (r->material.color.a < 0.999f ? transparent_ : opaque_).push_back({r, &gpu, model, far});
        nearest = std::min(nearest, DistanceToPlacedBox(eye_, gpu.boundsMin(), gpu.boundsMax(), model));
    }
    std::optional<eng::Vector3> cup = FindCup(world);
    if (cup && CupHasOwnPin(world)) cup.reset();  // courses that bring their own pin and cup liner need no decoration
    std::optional<Shadow> shadow = BallShadow(world);
    if (cup) {
        eng::Vector3 min{0}, max{0};
        CupDecor::FlagBounds(*cup, min, max);
        nearest = std::min(nearest, DistanceToPlacedBox(eye_, min, max, eng::Matrix4(1)));
    }

    SceneKey key = KeyOf(camera, width, height, top, horizon, palette.ground, cup, shadow);
    std::optional<PixelRect> redraw = PlanRedraw(world, camera, std::move(key), cup, nearest, width, height, now,
                                                 overLastFrame);
    stats_.redrawn = redraw;
    if (redraw) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(redraw->x, redraw->y, redraw->width, redraw->height);
        stats_.redrawnShare = float(redraw->width) * float(redraw->height) / float(std::max(1, width * height));
    }

    glViewport(0, 0, width, height);
    glClearColor(horizon.r, horizon.g, horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (ShaderProgram* lit : {&plain_, &textured_, &mown_}) {
        lit->Use();
        lit->Set("uViewProj", viewProj_);
        lit->Set("uEye", eye_);
        lit->Set("uLightDir", kLightDir);
        lit->Set("uSkyLight", eng::Vector3(top) * 0.25f + eng::Vector3(0.3f));
        lit->Set("uGroundLight", eng::Vector3(palette.ground) * 0.2f + eng::Vector3(0.15f));
        lit->Set("uFog", fogColor_);
        lit->Set("uTex", 0);
    }
    glActiveTexture(GL_TEXTURE0);

    // Near to far, so the depth test spares the shading of what is hidden; only front faces, as course meshes
    // are wound (checked when a course is built).
    std::sort(opaque_.begin(), opaque_.end(), [](const Drawn& a, const Drawn& b) { return a.far < b.far; });
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const Drawn& d : opaque_) {
        const eng::MeshRenderer& r = *d.renderer;
        DrawCulled(*d.mesh, d.model, r.material, Mown(r));
        ++stats_.meshesDrawn;
    }
    glDisable(GL_CULL_FACE);

    // After the opaque scene and before anything blended, so see-through things show the sky behind them.
    sky_.Draw(viewProj_, top, horizon, palette.ground);

    if (cup) {
        glEnable(GL_CULL_FACE);
        cup_.Draw(*this, *cup, now);
        glDisable(GL_CULL_FACE);
        cup_.DrawFlag(quads_, *cup, now);
        quads_.Flush(viewProj_, textures_.Get("flag"));
        stats_.cupDrawn = true;
    }

    if (shadow) DrawBallShadow(*shadow);

    // Far to near, so see-through parts blend over what lies behind them; both sides, so a see-through box
    // shows its far faces through its near ones.
    std::sort(transparent_.begin(), transparent_.end(), [](const Drawn& a, const Drawn& b) { return a.far > b.far; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Drawn& d : transparent_) {
        BindMaterial(d.model, d.renderer->material);
        d.mesh->Draw();
        ++stats_.meshesDrawn;
    }
    glDisable(GL_BLEND);

    particles_.Draw(world, drawnFrom_, viewProj_, now, quads_, textures_);
    stats_.effectsDrawn = particles_.lastParticleCount();
    glDisable(GL_SCISSOR_TEST);

    // Forget meshes whose owners are gone.
    for (auto it = meshes_.begin(); it != meshes_.end();)
        it = it->second.source.expired() ? meshes_.erase(it) : std::next(it);
}

std::optional<PixelRect> SceneRenderer::PlanRedraw(const eng::World& world, const SceneCamera& camera, SceneKey key,
                                                   const std::optional<eng::Vector3>& cup, float nearest, int width,
                                                   int height, double now, bool overLastFrame) {
    // A camera settling by fractions of a pixel keeps the frame drawn from where it was; once it has moved
    // further from there, all is drawn again.
    bool still = overLastFrame && key == lastKey_ &&
                 drawnFrom_.MaxPixelShift(camera, {float(width), float(height)}, nearest) < kStillPixels;
    lastKey_ = std::move(key);
    if (!still) drawnFrom_ = camera;
    float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    viewProj_ = drawnFrom_.Projection(aspect) * drawnFrom_.View();
    eye_ = drawnFrom_.position;

    // Over an unchanged last frame only what time moves is drawn again: the flag's box, and the particles' boxes
    // of this frame and the last (to clear away where they were); or nothing.
    std::optional<PixelRect> particles = PixelRect{0, 0, 0, 0};
    if (auto box = ParticlePass::Bounds(world, drawnFrom_, now))
        particles = ScreenBounds(box->min, box->max, width, height);
    std::optional<PixelRect> lastParticles = std::exchange(lastParticles_, particles);
    if (!still || !particles || !lastParticles) return std::nullopt;
    PixelRect redraw = Union(*particles, *lastParticles);
    if (!cup) return redraw;
    eng::Vector3 min{0}, max{0};
    CupDecor::FlagBounds(*cup, min, max);
    std::optional<PixelRect> flag = ScreenBounds(min, max, width, height);
    if (!flag) return std::nullopt;
    return Union(redraw, *flag);
}

bool SceneRenderer::Mown(const eng::MeshRenderer& r) {
    return r.material.mainTexture.empty() && r.gameObject().layer() == golf::layers::Ground &&
           r.material.color.g > r.material.color.r;
}

SceneKey SceneRenderer::KeyOf(const SceneCamera& camera, int width, int height, const eng::Vector4& top,
                              const eng::Vector4& horizon, const eng::Vector4& ground,
                              const std::optional<eng::Vector3>& cup, const std::optional<Shadow>& shadow) const {
    SceneKey key;
    key.Add(float(width));
    key.Add(float(height));
    key.Add(camera.fieldOfView);
    key.Add(camera.nearClip);
    key.Add(camera.farClip);
    key.Add(top);
    key.Add(horizon);
    key.Add(ground);
    for (const auto* list : {&opaque_, &transparent_}) {
        key.Add(static_cast<const void*>(nullptr));  // where one list ends
        for (const Drawn& d : *list) {
            const eng::Material& m = d.renderer->material;
            const eng::Mesh& mesh = *d.renderer->GetComponent<eng::MeshFilter>()->mesh;
            key.Add(d.renderer);
            key.Add(&mesh);
            key.Add(d.mesh);
            key.Add(float(mesh.vertices.size()));
            key.Add(float(mesh.indices.size()));
            key.Add(d.model);
            key.Add(m.color);
            key.Add(m.smoothness);
            key.Add(m.unlit ? 1.0f : 0.0f);
            key.Add(m.mainTexture);
            key.Add(Mown(*d.renderer) ? 1.0f : 0.0f);
        }
    }
    if (cup) key.Add(*cup);
    key.Add(cup ? 1.0f : 0.0f);
    if (shadow) {
        key.Add(shadow->centre);
        key.Add(shadow->t);
        key.Add(shadow->b);
        key.Add(shadow->alpha);
    }
    key.Add(shadow ? 1.0f : 0.0f);
    return key;
}

}  // namespace golf::render
