#pragma once
// The scene "RaceMode": the race lobby (LobbyControlRace) and the match screen, built by MatchModeScene.
#include "game/scenes/MatchModeScene.h"

namespace eng {
class World;
}

namespace golf {

struct RaceModeScene {
    static constexpr const char* Name = "RaceMode";

    static void Build(eng::World& world, const MatchModeScene::ControllerFactory& controller = {});
    // Registers the builder under Name, with the given match controller.
    static void Register(MatchModeScene::ControllerFactory controller = {});
};

}  // namespace golf
