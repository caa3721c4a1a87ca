#pragma once
// Connects the camera rig to core play: the player's ball, its shot and stop events, the camera turn input and the
// cup. Every play scene calls it on its world before building its rig.
namespace eng {
class World;
}

namespace golf {

struct PlayRigInputs {
    static void Connect(eng::World& world);
};

}  // namespace golf
