#pragma once
// Adds the camera rig of a play scene ("SingleMatchMode", "RaceMode", "ClosestMode"):
//
//   "CameraRig"          CameraManager + CameraHolder, on the ball, turned to `startYaw`
//     "AimCamera"        virtual camera (priority 10) behind and above the ball, looking back along the rig at it
//   "CameraZones"        CameraZoneController; put the course object (with its camera zones) below `zoneRoot`
//     "FollowCameraGroup"  off until a shot
//       "FollowCamera"   virtual camera (20): starts at the aim camera's pose, then trails and watches the ball
//   "BirdsEyeCam"        tagged "birdsEyeCam", BirdsEyeControl; ActivateBird(true) switches on
//     "BirdsEyeCamera"   virtual camera (30) + BirdsEyeFraming: high over the way from the ball to the cup
//   "LoserCam"           off; virtual camera (40) + CameraTargetControl: SetTarget(ball of the knocked-out bot),
//                        then activate the object to show it and deactivate it to hide it
//
// Usage in a scene builder, after the ball exists and with RigInputs connected (RigInputs.h):
//   golf::CameraRig rig = golf::BuildCameraRig(world, ball.transform());
//   course = Resources::Instantiate(levelName, rig.zoneRoot);   // so camera zones reach the controller
//   raceController.loserCam = rig.loserCam;
#include "engine/math/Math.h"

namespace eng {
class CameraBrain;
class GameObject;
class Transform;
class VirtualCamera;
class World;
}  // namespace eng

namespace golf {

class BirdsEyeControl;
class CameraHolder;
class CameraManager;
class CameraTargetControl;
class CameraZoneController;

struct CameraRigSettings {
    float startYaw = 0;         // the rig's yaw at the start; the aim view looks along -forward of that yaw
    float repositionSpeed = 5;  // follow stiffness of the rig, per second
    float aimDistance = 2.2f;   // aim camera: how far behind the ball
    float aimHeight = 1.1f;     // and how high above it
    float fieldOfView = 50;
};

struct CameraRig {
    CameraHolder* holder = nullptr;
    CameraManager* manager = nullptr;
    eng::VirtualCamera* aimCamera = nullptr;
    CameraZoneController* zoneController = nullptr;
    eng::Transform* zoneRoot = nullptr;
    eng::VirtualCamera* followCamera = nullptr;
    BirdsEyeControl* birdsEye = nullptr;
    eng::VirtualCamera* birdsEyeCamera = nullptr;
    CameraTargetControl* loserCam = nullptr;
    eng::CameraBrain* brain = nullptr;
};

CameraRig BuildCameraRig(eng::World& world, eng::Transform& ball, const CameraRigSettings& settings = {});

}  // namespace golf
