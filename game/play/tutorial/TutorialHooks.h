#pragma once
// Puts the tutorial notices on the courses whose files name them.
namespace golf {

struct TutorialHooks {
    static void Install();
};

}  // namespace golf
