#include "game/scenes/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/backend/BackendManager.h"

namespace golf {

Loading* Loading::instance = nullptr;

void Loading::Awake() { instance = this; }

void Loading::OnEnable() {
    BackendManager::signInFinished.Add(this, [this] { LoadMenu(); });
}

// Back on this screen with a sign-in already decided (nothing is signing in), there is nothing to wait for.
void Loading::Start() {
    BackendManager* backend = BackendManager::instance;
    if (!backend || backend->state() != BackendManager::State::SigningIn) LoadMenu();
}

void Loading::OnDisable() { BackendManager::signInFinished.Remove(this); }

void Loading::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string Loading::NextScene() {
    if (eng::World::HasScene("MainMenu")) return "MainMenu";
    if (eng::World::HasScene("MapScene")) return "MapScene";
    return {};
}

void Loading::LoadMenu() {
    if (_moving) return;
    std::string next = NextScene();
    if (next.empty()) return eng::Log::Error("Loading: neither \"MainMenu\" nor \"MapScene\" is registered");
    _moving = true;
    world().LoadScene(next);
}

void LoadingScene::Build(eng::World& world) {
    using eng::ui::Placement;
    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "LoadingCanvas");
    eng::ui::CreateImage(canvas, "Background", Placement::Stretch(), "", {0.05f, 0.16f, 0.3f, 1});
    eng::ui::CreateText(canvas, "LoadingText", Placement::At({0, 0}, {900, 140}), "Loading...", 72);
    // Loading listens before the manager's sign-in starts, so even an answer given at once reaches it.
    canvas.AddComponent<Loading>();
    if (!BackendManager::instance) {
        eng::GameObject& holder = world.CreateObject("BackendManager");
        world.DontDestroyOnLoad(holder);
        holder.AddComponent<BackendManager>();
    }
}

void LoadingScene::Register() { eng::World::RegisterScene(Name, Build); }

}  // namespace golf
