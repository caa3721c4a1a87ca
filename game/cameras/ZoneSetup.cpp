/*
 * Finds a zone's named children and adds the matching camera components, copying tuning or target
 * into the new zone component.
 */
#include "game/cameras/ZoneSetup.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/cameras/CameraZone.h"
#include "game/cameras/PointerZone.h"

namespace golf {

CameraZone& SetUpCameraZone(eng::GameObject& zone, const CameraZoneTuning& tuning) {
    // Without a "ZoneCameras" child the loop is skipped, but the CameraZone is still added. Only
    // direct children count as poses, and each gets priority 25.
    if (eng::Transform* poses = zone.transform().Find("ZoneCameras"))
        for (eng::Transform* pose : poses->children())
            pose->gameObject().AddComponentWith<eng::VirtualCamera>(
                [](eng::VirtualCamera& c) { c.priority = kZoneCameraPriority; });
    return zone.AddComponentWith<CameraZone>([&](CameraZone& z) {
        z.EnterZoneSpeedMinThreshold = tuning.EnterZoneSpeedMinThreshold;
        z.StayZoneSpeedMinThreshold = tuning.StayZoneSpeedMinThreshold;
        z.MinSpeedTimeThreshold = tuning.MinSpeedTimeThreshold;
    });
}

PointerZone& SetUpPointerZone(eng::GameObject& zone, bool isCup) {
    // The child is optional: without it pointAt stays null.
    eng::Transform* point = zone.transform().Find("PointAt");
    return zone.AddComponentWith<PointerZone>([&](PointerZone& p) {
        p.isCup = isCup;
        p.pointAt = point ? &point->gameObject() : nullptr;
    });
}

}  // namespace golf
