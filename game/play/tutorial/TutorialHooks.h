#pragma once
// Puts the tutorial notices on the courses whose files name them, for courses loaded into this world.
namespace eng {
class World;
}

namespace golf {

struct TutorialHooks {
    static void Install(eng::World& world);
};

}  // namespace golf
