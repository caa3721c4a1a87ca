#pragma once
// The argument of a camera zone's notification while it travels up the parent chain (the engine's notifications
// carry none): the sending zone for "EnteredZone" and "ExitedZone", the flag for "EnableFollowCam".
#include <string_view>

namespace eng {
class GameObject;
}

namespace golf {

class CameraZone;

struct ZoneNotice {
    static CameraZone* zone;  // null outside a delivery
    static bool flag;
    // Delivers `name` to `from` and its ancestors with the argument in place; nested sends restore the outer one.
    static void Send(eng::GameObject& from, std::string_view name, CameraZone* zone, bool flag = false);
};

}  // namespace golf
