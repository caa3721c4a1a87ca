/*
 * Passes scene changes to the current world once Target has found that there is a world and that
 * it knows the scene. A refusal is logged there and comes back as false or null.
 */
#include "engine/ui/kit/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng::ui {
namespace {
World* Target(const std::string& scene) {
    World* world = World::CurrentOrNull();
    if (!world || !World::HasScene(scene)) {
        Log::Error("SceneLoader: cannot load scene '" + scene + "'");
        return nullptr;
    }
    return world;
}
}  // namespace

bool SceneLoader::Load(const std::string& scene) {
    World* world = Target(scene);
    if (world) world->LoadScene(scene);
    return world != nullptr;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& scene) {
    World* world = Target(scene);
    return world ? world->LoadSceneAsync(scene) : nullptr;
}

bool SceneLoader::Reload() {
    World* world = World::CurrentOrNull();
    // Without a world the call still goes through Load, so the refusal is logged as usual.
    return Load(world ? world->activeScene() : std::string());
}

}  // namespace eng::ui
