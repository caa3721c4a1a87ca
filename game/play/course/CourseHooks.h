#pragma once
// Where other subsystems put their own components on the parts of a course the loader builds: camera zones and
// pointer zones (cameras), aiming zones and targets (bots), and the tutorial notices named in the course file.
// A service of the world: the scene builder sets the hooks its scene wants before any course is loaded. Each hook
// runs while the course is being built, before any Awake, so it can set fields first. An unset hook leaves the
// object as the loader made it (names, tags, layers, colliders).
#include <functional>
#include <map>
#include <string>

#include "game/play/course/CourseData.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace golf {

class CourseHooks {
public:
    // The world's, installed empty on first use.
    static CourseHooks& Of(eng::World& world);

    // The zone object has the children "ZoneColliders" (trigger boxes) and "ZoneCameras" (one pose per camera).
    std::function<void(eng::GameObject& zone, const CameraZoneData&)> cameraZone;
    // The zone object carries the trigger box; a child "PointAt" marks pointAt when given.
    std::function<void(eng::GameObject& zone, const PointerZoneData&)> pointerZone;
    // The zone object carries the trigger box on layer "AI_Zones"; its targets are children tagged "AI_Target".
    std::function<void(eng::GameObject& zone, const AiZoneData&)> aiZone;
    std::function<void(eng::GameObject& target, const AiTargetData&)> aiTarget;
    // By tutorial name ("FirstHoleTut", "HoleInOneTut"); called with the course's root object.
    std::map<std::string, std::function<void(eng::GameObject& course)>> tutorials;
};

}  // namespace golf
