#pragma once
// The argument of a camera zone's notification while it travels up the parent chain (the engine's notifications
// carry none): the sending zone for "EnteredZone" and "ExitedZone", the flag for "EnableFollowCam". A service of
// the world, so a delivery in one world is never seen by another.
#include <string_view>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace golf {

class CameraZone;

class ZoneNotice {
public:
    // The world's, installed on first use.
    static ZoneNotice& Of(eng::World& world);

    CameraZone* zone = nullptr;  // null outside a delivery
    bool flag = false;

    // Delivers `name` to `from` and its ancestors with the argument in place; nested sends restore the outer one.
    static void Send(eng::GameObject& from, std::string_view name, CameraZone* zone, bool flag = false);
};

}  // namespace golf
