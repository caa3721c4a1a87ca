/*
 * Offers the race on its own by forwarding to the shared match builder with the mode fixed,
 * without registering "HoleOut" or the closest mode.
 */
#include "game/scenes/RaceModeScene.h"

#include "engine/core/World.h"

namespace golf {

void RaceModeScene::Build(eng::World& world, const MatchModeScene::ControllerFactory& controller) {
    MatchModeScene::Build(world, MatchInfo::ModeType::Race, controller);
}

void RaceModeScene::Register(MatchModeScene::ControllerFactory controller) {
    eng::World::RegisterScene(Name, [controller](eng::World& world) { Build(world, controller); });
}

}  // namespace golf
