#pragma once
// One per loaded hole: its par, the scenery around it and the sky. The latest one created is Level::Instance;
// match controllers destroy the current hole through it. When it starts it reports its par (single-player) or
// the hole's time limit (race) through the world's PlayReports.
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
class GameObject;
}

namespace golf {

class Level : public eng::Component {
public:
    static Level* Instance;
    static constexpr float kRaceSecondsPerPar = 15;

    int par = 4;
    eng::Prefab landscape;  // empty: no scenery
    eng::GameObject* landscapeObject = nullptr;
    float xLocal = 0, yLocal = 0, zLocal = 0;
    float yRotation = 0;
    eng::Sky skyMaterial;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The sky the renderer draws, kept as a world service.
    static void SetSky(eng::World& world, const eng::Sky& sky);
};

}  // namespace golf
