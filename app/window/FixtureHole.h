#pragma once
// A small stand-in hole the window shows when no play scene is registered: a green with a cut cup, side
// walls, a ramp and a ball on the tee. Built from the engine's render components only.
namespace eng {
class World;
}

namespace golf {

void BuildFixtureHole(eng::World& world);

}  // namespace golf
