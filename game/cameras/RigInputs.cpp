#include "game/cameras/RigInputs.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"

namespace golf {

RigInputs& RigInputs::Of(eng::World& world) {
    if (auto* inputs = world.Service<RigInputs>()) return *inputs;
    return world.AddService(std::make_shared<RigInputs>());
}

void RigInputs::Connect(eng::World& world, Sources sources) { Of(world).sources_ = std::move(sources); }

eng::Transform* RigInputs::PlayerBall() const { return sources_.playerBall ? sources_.playerBall() : nullptr; }
eng::Event& RigInputs::BallShot() { return sources_.ballShot ? *sources_.ballShot : ownShot_; }
eng::Event& RigInputs::BallStopped() { return sources_.ballStopped ? *sources_.ballStopped : ownStop_; }
float RigInputs::TurnInput() const { return sources_.turnInput ? sources_.turnInput() : 0.0f; }
eng::GameObject* RigInputs::Cup() const { return sources_.cup ? sources_.cup() : nullptr; }
bool RigInputs::PointerDown() { return eng::Input::GetMouseButton(0) || eng::Input::touchCount() > 0; }
// Dynamic camera switching is on unless the settings screen stored 0.
int RigInputs::CinemaVal() { return eng::PlayerPrefs::GetInt("CinemaVal", 1); }

}  // namespace golf
