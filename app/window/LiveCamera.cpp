/*
 * Chooses the camera to draw with, afresh on each call and without keeping state. A camera brain
 * with a live camera has its view copied field by field; otherwise one is built from the positions
 * of the ball and the cup.
 */
#include "app/window/LiveCamera.h"

#include "app/render/SceneObjects.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/core/World.h"

namespace golf {

namespace {
render::SceneCamera BehindBall(eng::World& world) {
    render::SceneCamera cam;
    eng::GameObject* ball = render::FindBall(world);
    eng::Vector3 target = ball ? ball->transform().position() : eng::Vector3(0);
    eng::Vector3 towards = eng::vec3::forward;
    if (auto cup = render::FindCup(world)) {
        eng::Vector3 flat = *cup - target;
        flat.y = 0;
        // A cup straight above or below the ball leaves almost no flat direction to normalise, so
        // forward stays.
        if (eng::Magnitude(flat) > 0.01f) towards = eng::Normalized(flat);
    }
    cam.position = target - towards * 3.2f + eng::Vector3(0, 1.9f, 0);
    // It aims 1.5 past the ball: 1.9 down over 4.7 along, about 22 degrees.
    cam.rotation = eng::LookRotation(target + towards * 1.5f - cam.position);
    cam.fieldOfView = 50;
    return cam;
}
}  // namespace

render::SceneCamera LiveCamera(eng::World& world) {
    const eng::CameraBrain* brain = world.Service<eng::CameraBrain>();
    if (!brain || !brain->LiveCamera()) return BehindBall(world);
    eng::CameraView view = brain->CurrentView();
    render::SceneCamera cam;
    cam.position = view.position;
    cam.rotation = view.rotation;
    cam.fieldOfView = view.fieldOfView;
    cam.nearClip = view.nearClip;
    cam.farClip = view.farClip;
    return cam;
}

}  // namespace golf
