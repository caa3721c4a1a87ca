#pragma once
// Everything the camera components read from the rest of the game, in one place: the player's ball and its shot
// and stop events, the turn input, whether a finger or the primary button is down, and the "CinemaVal" setting.
#include "engine/core/Event.h"

namespace eng {
class Transform;
}

namespace golf {

struct RigInputs {
    static eng::Transform* PlayerBall();
    static eng::Event& BallShot();
    static eng::Event& BallStopped();
    static float TurnInput();
    static bool PointerDown();
    static int CinemaVal();

    // Values that stand in for their owners until those are part of the build.
    struct Stand {
        static eng::Transform* ball;
        static float turnInput;
        static bool pointerDown;
        static void Reset();
    };
};

}  // namespace golf
