#pragma once
// Puts the camera components on the camera and pointer zones of every course the loader builds, with the
// thresholds of the course file.
namespace golf {

struct CameraZoneHooks {
    static void Install();
};

}  // namespace golf
