/*
 * Registers, by name, functions that add a tutorial component to a course object.
 */
#include "game/play/tutorial/TutorialHooks.h"

#include "engine/core/GameObject.h"
#include "game/play/course/CourseHooks.h"
#include "game/play/tutorial/FirstHoleTut.h"
#include "game/play/tutorial/HoleInOneTut.h"

namespace golf {

void TutorialHooks::Install(eng::World& world) {
    auto& tutorials = CourseHooks::Of(world).tutorials;
    // The name is the lookup key, so it must match the course file's text exactly. Installing
    // again replaces the same two entries.
    tutorials["FirstHoleTut"] = [](eng::GameObject& course) { course.AddComponent<FirstHoleTut>(); };
    tutorials["HoleInOneTut"] = [](eng::GameObject& course) { course.AddComponent<HoleInOneTut>(); };
}

}  // namespace golf
