/*
 * Fills the camera rig's inputs with callbacks into ball and input statics and with pointers to
 * the ball's events. The ball, the turn value and the cup are looked up at each call rather than
 * captured, so Connect can run before they exist.
 */
#include "game/play/input/PlayRigInputs.h"

#include "engine/core/GameObject.h"
#include "game/cameras/RigInputs.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/input/CameraRotationInput.h"

namespace golf {

void PlayRigInputs::Connect(eng::World& world) {
    RigInputs::Connect(world, {
                                  .playerBall =
                                      [] {
                                          // Without a local player's ball the callback returns
                                          // null, which users of playerBall have to expect.
                                          BallBehaviour* ball = BallBehaviour::LocalPlayerInstance;
                                          return ball ? &ball->transform() : nullptr;
                                      },
                                  .ballShot = &BallBehaviour::OnBallShot,
                                  .ballStopped = &BallBehaviour::OnBallStopped,
                                  .turnInput = [] { return CameraRotationInput::RotationValue(); },
                                  .cup = [] { return BallBehaviour::FindHole(); },
                              });
}

}  // namespace golf
