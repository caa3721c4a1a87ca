#pragma once
// Everything the camera components read from the rest of the game, in one place. Core play links this library,
// not the other way round, so a play scene connects its pieces to its world before the rig is built:
//
//   golf::RigInputs::Connect(world, {
//       .playerBall = [] { auto* b = BallBehaviour::LocalPlayerInstance; return b ? &b->transform() : nullptr; },
//       .ballShot = &BallBehaviour::OnBallShot,
//       .ballStopped = &BallBehaviour::OnBallStopped,
//       .turnInput = [] { return CameraRotationInput::RotationValue(); },
//       .cup = [] { return BallBehaviour::FindHole(); },
//   });
//
// A service of the world. Unconnected, there is no ball, no turn input and no cup, and the shot and stop events
// are the service's own. Pointer and "CinemaVal" come from the engine's input and settings store directly.
#include <functional>

#include "engine/core/Event.h"

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace golf {

class RigInputs {
public:
    struct Sources {
        std::function<eng::Transform*()> playerBall;
        eng::Event* ballShot = nullptr;
        eng::Event* ballStopped = nullptr;
        std::function<float()> turnInput;
        std::function<eng::GameObject*()> cup;
    };
    // The world's, installed unconnected on first use.
    static RigInputs& Of(eng::World& world);
    // Components subscribe to the events when enabled: connect before building the rig.
    static void Connect(eng::World& world, Sources sources);

    eng::Transform* PlayerBall() const;
    eng::Event& BallShot();
    eng::Event& BallStopped();
    float TurnInput() const;
    eng::GameObject* Cup() const;
    static bool PointerDown();  // the primary button or any finger
    static int CinemaVal();

private:
    Sources _sources;
    eng::Event _ownShot;
    eng::Event _ownStop;
};

}  // namespace golf
