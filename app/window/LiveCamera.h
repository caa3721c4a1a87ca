#pragma once
// The view the window draws this frame: the camera brain's live view when the scene has one, else a
// camera behind the ball looking towards the cup.
#include "app/render/SceneCamera.h"

namespace eng {
class World;
}

namespace golf {

render::SceneCamera LiveCamera(eng::World& world);

}  // namespace golf
