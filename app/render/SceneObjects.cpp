#include "app/render/SceneObjects.h"

#include "engine/core/World.h"

namespace golf::render {

eng::GameObject* FindBall(const eng::World& world) { return world.FindWithTag("ball"); }

std::optional<eng::Vector3> FindCup(const eng::World& world) {
    if (eng::GameObject* cup = world.Find("Cup")) return cup->transform().position();
    return std::nullopt;
}

}  // namespace golf::render
