/*
 * Fixes MatchModeScene to the Closest mode; Register keeps its own copy of the controller factory
 * inside the scene builder, for use when the scene loads.
 */
#include "game/scenes/ClosestModeScene.h"

#include "engine/core/World.h"

namespace golf {

void ClosestModeScene::Build(eng::World& world, const MatchModeScene::ControllerFactory& controller) {
    MatchModeScene::Build(world, MatchInfo::ModeType::Closest, controller);
}

void ClosestModeScene::Register(MatchModeScene::ControllerFactory controller) {
    eng::World::RegisterScene(Name, [controller](eng::World& world) { Build(world, controller); });
}

}  // namespace golf
