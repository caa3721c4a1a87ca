/*
 * Gives camera code one world-bound access point to the ball, turn input, cup and shot events,
 * falling back to defaults when a source is unset.
 */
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

// Replaces the whole set, so a source left out of a later call returns to its fallback.
void RigInputs::Connect(eng::World& world, Sources sources) { Of(world)._sources = std::move(sources); }

eng::Transform* RigInputs::PlayerBall() const { return _sources.playerBall ? _sources.playerBall() : nullptr; }
// The choice is made at each call: a listener added before Connect stays on _ownShot and does not
// move to the connected event.
eng::Event& RigInputs::BallShot() { return _sources.ballShot ? *_sources.ballShot : _ownShot; }
eng::Event& RigInputs::BallStopped() { return _sources.ballStopped ? *_sources.ballStopped : _ownStop; }
float RigInputs::TurnInput() const { return _sources.turnInput ? _sources.turnInput() : 0.0f; }
eng::GameObject* RigInputs::Cup() const { return _sources.cup ? _sources.cup() : nullptr; }
bool RigInputs::PointerDown() { return eng::Input::GetMouseButton(0) || eng::Input::touchCount() > 0; }
// Dynamic camera switching is on unless the settings screen stored 0.
int RigInputs::CinemaVal() { return eng::PlayerPrefs::GetInt("CinemaVal", 1); }

}  // namespace golf
