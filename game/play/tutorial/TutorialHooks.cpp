#include "game/play/tutorial/TutorialHooks.h"

#include "engine/core/GameObject.h"
#include "game/play/course/CourseHooks.h"
#include "game/play/tutorial/FirstHoleTut.h"
#include "game/play/tutorial/HoleInOneTut.h"

namespace golf {

void TutorialHooks::Install() {
    CourseHooks::tutorials["FirstHoleTut"] = [](eng::GameObject& course) { course.AddComponent<FirstHoleTut>(); };
    CourseHooks::tutorials["HoleInOneTut"] = [](eng::GameObject& course) { course.AddComponent<HoleInOneTut>(); };
}

}  // namespace golf
