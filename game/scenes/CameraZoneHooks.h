#pragma once
// Puts the camera components on the camera and pointer zones of every course the loader builds, with the
// thresholds of the course file, for courses loaded into this world.
namespace eng {
class World;
}

namespace golf {

struct CameraZoneHooks {
    static void Install(eng::World& world);
};

}  // namespace golf
