#pragma once
// The scene "ClosestMode": the closest-to-the-pin lobby (LobbyControlClosest) and the match screen, built by
// MatchModeScene.
#include "game/scenes/MatchModeScene.h"

namespace eng {
class World;
}

namespace golf {

struct ClosestModeScene {
    static constexpr const char* Name = "ClosestMode";

    static void Build(eng::World& world, const MatchModeScene::ControllerFactory& controller = {});
    // Registers the builder under Name, with the given match controller.
    static void Register(MatchModeScene::ControllerFactory controller = {});
};

}  // namespace golf
