/*
 * Finds the ball by tag and the cup by name, asking the world anew on each call and keeping no
 * pointers between calls.
 */
#include "app/render/SceneObjects.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace golf::render {

eng::GameObject* FindBall(const eng::World& world) { return world.FindWithTag("ball"); }

std::optional<eng::Vector3> FindCup(const eng::World& world) {
    if (eng::GameObject* cup = world.Find("Cup")) return cup->transform().position();
    return std::nullopt;
}

}  // namespace golf::render

namespace golf::render {

bool CupHasOwnPin(const eng::World& world) {
    eng::GameObject* cup = world.Find("Cup");
    if (!cup) return false;
    // The search starts at the children, so a renderer on the cup object itself does not count as
    // a pin.
    for (eng::Transform* child : cup->transform().children())
        if (child->gameObject().GetComponentInChildren<eng::MeshRenderer>()) return true;
    return false;
}

}  // namespace golf::render
