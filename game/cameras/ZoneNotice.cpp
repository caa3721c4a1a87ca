#include "game/cameras/ZoneNotice.h"

#include "engine/core/GameObject.h"

namespace golf {

CameraZone* ZoneNotice::zone = nullptr;
bool ZoneNotice::flag = false;

void ZoneNotice::Send(eng::GameObject& from, std::string_view name, CameraZone* sender, bool value) {
    CameraZone* outerZone = zone;
    bool outerFlag = flag;
    zone = sender;
    flag = value;
    from.SendMessageUpwards(name);
    zone = outerZone;
    flag = outerFlag;
}

}  // namespace golf
