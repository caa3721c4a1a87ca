/*
 * Lends the world's single notice to each upward message, so receivers can read its argument
 * during the call.
 */
#include "game/cameras/ZoneNotice.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace golf {

ZoneNotice& ZoneNotice::Of(eng::World& world) {
    if (auto* notice = world.Service<ZoneNotice>()) return *notice;
    return world.AddService(std::make_shared<ZoneNotice>());
}

void ZoneNotice::Send(eng::GameObject& from, std::string_view name, CameraZone* sender, bool value) {
    ZoneNotice& notice = Of(from.world());
    // The previous notice is saved by value, because a handler may itself call Send and overwrite
    // the shared one.
    const ZoneNotice outer = std::exchange(notice, ZoneNotice{sender, value});
    from.SendMessageUpwards(name);
    notice = outer;
}

}  // namespace golf
