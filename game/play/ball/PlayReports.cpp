/*
 * Looks in the world before adding, so repeated calls share one set of handlers.
 */
#include "game/play/ball/PlayReports.h"

#include <memory>

#include "engine/core/World.h"

namespace golf {

PlayReports& PlayReports::Of(eng::World& world) {
    if (auto* reports = world.Service<PlayReports>()) return *reports;
    return world.AddService(std::make_shared<PlayReports>());
}

}  // namespace golf
