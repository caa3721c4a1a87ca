#pragma once
// What the renderer draws for an object: a mesh and its material. Headless these are plain data.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

struct Material {
    Vector4 color{1, 1, 1, 1};
    std::string mainTexture;  // name of a texture the renderer knows or generates; empty for none
    bool unlit = false;
    float smoothness = 0.2f;
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public Component {
public:
    Material material;
    bool castShadows = true;
};

// A particle or decorative effect the renderer shows while its object is active (cup burst, skin effects).
class ParticleEffect : public Component {
public:
    std::string effect;  // effect kind by name, for example "confetti" or "fire"
    Vector4 color{1, 1, 1, 1};
    float duration = 0;  // seconds; 0 plays until the object is deactivated
    bool loop = true;
    double startedAt = 0;
    void OnEnable() override;
};

// The sky of the scene, set by the level.
struct Sky {
    std::string material;  // sky material name per world
    Vector4 top{0.4f, 0.6f, 0.9f, 1};
    Vector4 horizon{0.8f, 0.9f, 1, 1};
};

}  // namespace eng
