#include "game/cameras/RigInputs.h"

#include "engine/store/PlayerPrefs.h"

namespace golf {
namespace {
eng::Event g_ballShot;
eng::Event g_ballStopped;
}  // namespace

eng::Transform* RigInputs::Stand::ball = nullptr;
float RigInputs::Stand::turnInput = 0;
bool RigInputs::Stand::pointerDown = false;

void RigInputs::Stand::Reset() {
    ball = nullptr;
    turnInput = 0;
    pointerDown = false;
    g_ballShot.Clear();
    g_ballStopped.Clear();
}

eng::Transform* RigInputs::PlayerBall() { return Stand::ball; }
eng::Event& RigInputs::BallShot() { return g_ballShot; }
eng::Event& RigInputs::BallStopped() { return g_ballStopped; }
float RigInputs::TurnInput() { return Stand::turnInput; }
bool RigInputs::PointerDown() { return Stand::pointerDown; }
// Dynamic camera switching is on unless the settings screen stored 0.
int RigInputs::CinemaVal() { return eng::PlayerPrefs::GetInt("CinemaVal", 1); }

}  // namespace golf
