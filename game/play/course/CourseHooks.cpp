/*
 * Returns the world's hook set, first adding an empty one when it has none.
 */
#include "game/play/course/CourseHooks.h"

#include <memory>

#include "engine/core/World.h"

namespace golf {

CourseHooks& CourseHooks::Of(eng::World& world) {
    if (auto* hooks = world.Service<CourseHooks>()) return *hooks;
    return world.AddService(std::make_shared<CourseHooks>());
}

}  // namespace golf
