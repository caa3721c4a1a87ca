#pragma once
// The scene "SingleMatchMode": one single-player hole. The ball with its aiming widget, the camera rig, the level
// controller with its play, finish and fail views, the popups, the camera turn input, and GameStart, which loads
// the course named by MatchInfo::LevelToLoad under the rig's zone root.
namespace eng {
class World;
}

namespace golf {

struct SingleMatchModeScene {
    static constexpr const char* Name = "SingleMatchMode";

    static void Build(eng::World& world);
    // Registers the builder under Name. The builder also sets the world's course hooks: camera and pointer zones,
    // and the tutorial notices the course files ask for.
    static void Register();
};

}  // namespace golf
