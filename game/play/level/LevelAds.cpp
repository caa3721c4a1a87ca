/*
 * Looks up the world's ad service and adds an empty one when there is none, so callers always get
 * a usable reference.
 */
#include "game/play/level/LevelAds.h"

#include <memory>

#include "engine/core/World.h"

namespace golf {

LevelAds& LevelAds::Of(eng::World& world) {
    if (auto* ads = world.Service<LevelAds>()) return *ads;
    return world.AddService(std::make_shared<LevelAds>());
}

}  // namespace golf
