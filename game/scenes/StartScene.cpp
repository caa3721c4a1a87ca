#include "game/scenes/StartScene.h"

#include "engine/core/World.h"
#include "game/economy/AdControl.h"
#include "game/economy/EconomyScreens.h"

namespace golf {

void StartScene::Build(eng::World& world) {
    // The persistent parts exist once per run; coming back here only moves on.
    if (AdControl::Instance) {
        AdControl::Instance->LoadNextScene();
        return;
    }
    world.BeginBuild();
    BuildFirstSceneParts(world);
    world.EndBuild();
}

void StartScene::Register() { eng::World::RegisterScene(Name, Build); }

}  // namespace golf
