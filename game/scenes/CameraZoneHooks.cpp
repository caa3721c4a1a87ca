/*
 * Sets two callbacks on the world's CourseHooks that pass a zone's course data on to the camera
 * setup functions. They capture nothing, so they stay valid after Install returns.
 */
#include "game/scenes/CameraZoneHooks.h"

#include "game/cameras/ZoneSetup.h"
#include "game/play/course/CourseHooks.h"

namespace golf {

void CameraZoneHooks::Install(eng::World& world) {
    CourseHooks& hooks = CourseHooks::Of(world);
    hooks.cameraZone = [](eng::GameObject& zone, const CameraZoneData& data) {
        SetUpCameraZone(zone,
                        {data.EnterZoneSpeedMinThreshold, data.StayZoneSpeedMinThreshold, data.MinSpeedTimeThreshold});
    };
    hooks.pointerZone = [](eng::GameObject& zone, const PointerZoneData& data) { SetUpPointerZone(zone, data.isCup); };
}

}  // namespace golf
