#pragma once
// "1_Loading": the loading screen and the backend manager. The manager lives on an object kept across scene
// loads and signs in when it is enabled; `Loading` moves on once that sign-in has succeeded or failed: to
// "MainMenu" when that scene is registered, else to "MapScene".
#include <string>

#include "engine/core/Component.h"

namespace eng {
class World;
}

namespace golf {

class Loading : public eng::Component {
public:
    static Loading* instance;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Loads the next scene (once).
    void LoadMenu();
    // "MainMenu" or "MapScene" by what is registered; empty when neither is.
    static std::string NextScene();

private:
    bool _moving = false;
};

class LoadingScene {
public:
    static constexpr const char* Name = "1_Loading";
    static void Build(eng::World& world);
    static void Register();
};

}  // namespace golf
