#pragma once
// Everything the camera components read from the rest of the game, in one place: the player's ball and its shot
// and stop events, the turn input, whether a finger or the primary button is down, the "CinemaVal" setting and
// the scene's cup object.
#include "engine/core/Event.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace golf {

struct RigInputs {
    static eng::Transform* PlayerBall();
    static eng::Event& BallShot();
    static eng::Event& BallStopped();
    static float TurnInput();
    static bool PointerDown();
    static int CinemaVal();
    static eng::GameObject* Cup();

    // Values that stand in for their owners until those are part of the build.
    struct Stand {
        static eng::Transform* ball;
        static float turnInput;
        static eng::GameObject* cup;
        static void Reset();
    };
};

}  // namespace golf
