#include "game/cameras/RigInputs.h"

namespace golf {
namespace {
eng::Event g_ballShot;
eng::Event g_ballStopped;
}  // namespace

eng::Transform* RigInputs::Stand::ball = nullptr;
float RigInputs::Stand::turnInput = 0;
bool RigInputs::Stand::pointerDown = false;
int RigInputs::Stand::cinemaVal = 1;

void RigInputs::Stand::Reset() {
    ball = nullptr;
    turnInput = 0;
    pointerDown = false;
    cinemaVal = 1;
    g_ballShot.Clear();
    g_ballStopped.Clear();
}

eng::Transform* RigInputs::PlayerBall() { return Stand::ball; }
eng::Event& RigInputs::BallShot() { return g_ballShot; }
eng::Event& RigInputs::BallStopped() { return g_ballStopped; }
float RigInputs::TurnInput() { return Stand::turnInput; }
bool RigInputs::PointerDown() { return Stand::pointerDown; }
int RigInputs::CinemaVal() { return Stand::cinemaVal; }

}  // namespace golf
