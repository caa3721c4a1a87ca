#include "game/cameras/RigInputs.h"

#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"

namespace golf {
namespace {
RigInputs::Sources& Connected() {
    static RigInputs::Sources sources;
    return sources;
}
eng::Event& OwnShot() {
    static eng::Event event;
    return event;
}
eng::Event& OwnStop() {
    static eng::Event event;
    return event;
}
}  // namespace

void RigInputs::Connect(Sources sources) { Connected() = std::move(sources); }

void RigInputs::Disconnect() {
    Connected() = {};
    OwnShot().Clear();
    OwnStop().Clear();
}

eng::Transform* RigInputs::PlayerBall() { return Connected().playerBall ? Connected().playerBall() : nullptr; }
eng::Event& RigInputs::BallShot() { return Connected().ballShot ? *Connected().ballShot : OwnShot(); }
eng::Event& RigInputs::BallStopped() { return Connected().ballStopped ? *Connected().ballStopped : OwnStop(); }
float RigInputs::TurnInput() { return Connected().turnInput ? Connected().turnInput() : 0.0f; }
bool RigInputs::PointerDown() { return eng::Input::GetMouseButton(0) || eng::Input::touchCount() > 0; }
// Dynamic camera switching is on unless the settings screen stored 0.
int RigInputs::CinemaVal() { return eng::PlayerPrefs::GetInt("CinemaVal", 1); }
eng::GameObject* RigInputs::Cup() { return Connected().cup ? Connected().cup() : nullptr; }

}  // namespace golf
