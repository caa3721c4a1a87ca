#pragma once
// Puts the camera components on the zone objects a course is built with. A camera zone object has the children
// "ZoneColliders" (trigger boxes on objects of their own) and "ZoneCameras" (one child per camera pose); a pointer
// zone object carries its trigger box and, when it looks at a point, a child "PointAt".
// Core play's course loader calls these from its course hooks.
namespace eng {
class GameObject;
}

namespace golf {

class CameraZone;
class PointerZone;

struct CameraZoneTuning {
    float EnterZoneSpeedMinThreshold = 3;
    float StayZoneSpeedMinThreshold = 1;
    float MinSpeedTimeThreshold = 1;
};

// Priority of a zone's own cameras: above the follow camera, below the bird's-eye and loser cameras.
inline constexpr int kZoneCameraPriority = 25;

// Adds the zone and a virtual camera at every pose below "ZoneCameras". Call before the zone's Awake.
CameraZone& SetUpCameraZone(eng::GameObject& zone, const CameraZoneTuning& tuning = {});
PointerZone& SetUpPointerZone(eng::GameObject& zone, bool isCup);

}  // namespace golf
