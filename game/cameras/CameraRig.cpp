/*
 * Creates the cameras of a play scene and wires them to the ball, the zone controller and the
 * blending brain. The views compete by priority: switching a camera object on lets it take over
 * from lower ones, and switching it off gives the view back. Only the aim camera stays on from the
 * start; the follow, bird's-eye and loser cameras wait on inactive objects. Construction runs
 * between BeginBuild and EndBuild, so components can look each other up whatever order they were
 * added in.
 */
#include "game/cameras/CameraRig.h"

#include <cmath>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cameras/BirdsEyeControl.h"
#include "game/cameras/BirdsEyeFraming.h"
#include "game/cameras/CameraHolder.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraTargetControl.h"
#include "game/cameras/CameraZoneController.h"

namespace golf {
namespace {
// Higher wins among the active cameras: with follow (20) and bird's-eye (30) both on, the
// bird's-eye view shows. Keep the order when adding a camera.
constexpr int kAimPriority = 10;
constexpr int kFollowPriority = 20;
constexpr int kBirdsEyePriority = 30;
constexpr int kLoserPriority = 40;

eng::VirtualCamera& AddCamera(eng::World& world, const char* name, eng::Transform* parent, int priority,
                              float fieldOfView) {
    eng::GameObject& object = world.CreateObject(name, parent);
    return object.AddComponentWith<eng::VirtualCamera>([&](eng::VirtualCamera& c) {
        c.priority = priority;
        c.fieldOfView = fieldOfView;
    });
}
}  // namespace

CameraRig BuildCameraRig(eng::World& world, eng::Transform& ball, const CameraRigSettings& settings) {
    CameraRig rig;
    world.BeginBuild();  // fields first, Awake after: the zone controller finds the aim camera on the holder

    eng::GameObject& rigObject = world.CreateObject("CameraRig");
    // The rig starts on the ball but is not its child, so a rolling ball does not spin the view;
    // CameraHolder copies only the position.
    rigObject.transform().SetPositionAndRotation(ball.position(), eng::Euler(0, settings.startYaw, 0));
    // The manager first, so that its turn input reaches the holder in the same frame.
    rig.manager = &rigObject.AddComponent<CameraManager>();
    // The manager looks for this holder in its Awake, although the holder is added after it; that
    // works because Awake waits for the end of the build.
    rig.holder = &rigObject.AddComponentWith<CameraHolder>(
        [&](CameraHolder& h) { h.repositionSpeed = settings.repositionSpeed; });
    rig.aimCamera = &AddCamera(world, "AimCamera", &rigObject.transform(), kAimPriority, settings.fieldOfView);
    rig.aimCamera->transform().SetLocalPosition({0, settings.aimHeight, settings.aimDistance});
    // With height 1.1 and distance 2.2 the pitch is about 26.6 degrees down. The yaw of 180 turns
    // the camera from its place on the rig's forward side back to the rig's origin, where the ball
    // is.
    float pitch = eng::kRad2Deg * std::atan2(settings.aimHeight, settings.aimDistance);  // straight at the ball
    rig.aimCamera->transform().SetLocalRotation(eng::Euler(pitch, 180, 0));

    eng::GameObject& zones = world.CreateObject("CameraZones");
    rig.zoneRoot = &zones.transform();
    // The zone controller finds this group by its name among its children, so the name must match
    // the one in its Awake.
    eng::GameObject& group = world.CreateObject("FollowCameraGroup", &zones.transform());
    rig.followCamera = &AddCamera(world, "FollowCamera", &group.transform(), kFollowPriority, settings.fieldOfView);
    // The offset is kept rather than set here, because the controller places the camera at the aim
    // pose on each shot.
    rig.followCamera->binding = eng::VirtualCamera::Binding::KeepOffset;
    rig.followCamera->positionDamping = 0.3f;
    rig.followCamera->aimDamping = 0.12f;
    rig.followCamera->SetFollow(&ball);
    rig.followCamera->SetLookAt(&ball);
    group.SetActive(false);
    rig.zoneController = &zones.AddComponent<CameraZoneController>();

    eng::GameObject& birdsEyeObject = world.CreateObject("BirdsEyeCam");
    birdsEyeObject.SetTag("birdsEyeCam");
    // The camera is a child of its own so that it can be switched off while the BirdsEyeControl on
    // the parent stays active.
    rig.birdsEyeCamera =
        &AddCamera(world, "BirdsEyeCamera", &birdsEyeObject.transform(), kBirdsEyePriority, settings.fieldOfView);
    rig.birdsEyeCamera->gameObject().AddComponent<BirdsEyeFraming>();
    rig.birdsEyeCamera->gameObject().SetActive(false);
    rig.birdsEye = &birdsEyeObject.AddComponent<BirdsEyeControl>(&rig.birdsEyeCamera->gameObject());

    // No target is set yet: CameraTargetControl::SetTarget must supply one before the object is
    // activated.
    eng::VirtualCamera& loserCamera = AddCamera(world, "LoserCam", nullptr, kLoserPriority, settings.fieldOfView);
    loserCamera.followOffset = {0, 2.5f, -3.5f};
    loserCamera.positionDamping = 0.2f;
    eng::GameObject& loser = loserCamera.gameObject();
    rig.loserCam = &loser.AddComponentWith<CameraTargetControl>(
        [&](CameraTargetControl& c) { c.VirtualCameraBase = &loserCamera; });
    loser.SetActive(false);

    rig.brain = &eng::CameraBrain::Of(world);
    rig.brain->defaultBlend = {eng::CameraBlend::Style::EaseInOut, 0.6f};
    // These names must match the ones passed to AddCamera, so rename a camera in both places.
    rig.brain->SetBlend("FollowCamera", "AimCamera", {eng::CameraBlend::Style::EaseInOut, 0.8f});
    rig.brain->SetBlend("", "BirdsEyeCamera", {eng::CameraBlend::Style::EaseInOut, 1.0f});
    rig.brain->SetBlend("BirdsEyeCamera", "", {eng::CameraBlend::Style::EaseInOut, 1.0f});
    world.EndBuild();
    return rig;
}

}  // namespace golf
