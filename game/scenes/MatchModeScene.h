#pragma once
// The two match scenes, "RaceMode" (LobbyControlRace, RaceGameController) and "ClosestMode" (LobbyControlClosest,
// ClosestGameController). Both have the player's ball with its aiming widget and camera rig, the canvas the bots'
// name tags hang under (tagged "PlayerUICanvas"), the match screen (its navigation graph with the lobby node first,
// then "PlayNode", "KillHitNode", "EliminatedNode", "FinishNode"), the lobby view with its six seats, and the
// mode's lobby, which loads the first hole under the rig's zone root and hands the match to the controller. The
// player's ball carries the same name tag as the bots'. Scripts end a hole at once with the debug action "HoleOut"
// ({"seats": [0, 2]}, seat 0 the player).
#include <functional>

#include "game/match/MatchInfo.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace golf {

class MatchController;

struct MatchModeScene {
    static constexpr const char* RaceName = "RaceMode";
    static constexpr const char* ClosestName = "ClosestMode";
    static constexpr const char* LobbyNode = "LobbyNode";

    // Puts a stand-in match controller on the given object (tests); none puts the mode's own controller there.
    using ControllerFactory = std::function<MatchController&(eng::GameObject&)>;

    // `mode` is Race or Closest; it is also recorded in MatchInfo, so a scene opened directly plays its own mode.
    static void Build(eng::World& world, MatchInfo::ModeType mode, const ControllerFactory& controller = {});
    // Registers both scenes, each with the match controller of its mode, and the debug action "HoleOut".
    static void Register(ControllerFactory race = {}, ControllerFactory closest = {});
};

}  // namespace golf
