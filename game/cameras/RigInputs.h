#pragma once
// Everything the camera components read from the rest of the game, in one place. Core play links this library,
// not the other way round, so it connects its pieces here once before the rig is built:
//
//   golf::RigInputs::Connect({
//       .playerBall = [] { auto* b = BallBehaviour::LocalPlayerInstance; return b ? &b->transform() : nullptr; },
//       .ballShot = &BallBehaviour::OnBallShot,
//       .ballStopped = &BallBehaviour::OnBallStopped,
//       .turnInput = [] { return CameraRotationInput::RotationValue(); },
//       .cup = [] { auto* t = eng::World::Current().FindObjectOfType<triggerControl>(); ... },
//   });
//
// Unconnected, there is no ball, no turn input and no cup, and the shot and stop events are this library's own.
// Pointer and "CinemaVal" come from the engine's input and settings store directly.
#include <functional>

#include "engine/core/Event.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace golf {

struct RigInputs {
    struct Sources {
        std::function<eng::Transform*()> playerBall;
        eng::Event* ballShot = nullptr;
        eng::Event* ballStopped = nullptr;
        std::function<float()> turnInput;
        std::function<eng::GameObject*()> cup;
    };
    // Components subscribe to the events when enabled: connect before building the rig.
    static void Connect(Sources sources);
    static void Disconnect();

    static eng::Transform* PlayerBall();
    static eng::Event& BallShot();
    static eng::Event& BallStopped();
    static float TurnInput();
    static bool PointerDown();  // the primary button or any finger
    static int CinemaVal();
    static eng::GameObject* Cup();
};

}  // namespace golf
