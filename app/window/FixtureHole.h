#pragma once
// A stand-in hole the window shows while no play scene is registered: the flat test course with a resting
// ball on its tee and a HUD, so the renderers have something real to draw.
namespace eng {
class World;
}

namespace golf {

void BuildFixtureHole(eng::World& world);

}  // namespace golf
