#pragma once
// What the ball asks of the aiming widget over it: to come back when the ball is ready for the next shot. The
// widget hides itself when the ball is shot (it listens to OnBallShot), so the ball never hides it.
namespace golf {

class AimingWidget {
public:
    virtual ~AimingWidget() = default;
    // true: shown 0.2 seconds later, in its idle look; false: hidden at once.
    virtual void ShowSelector(bool shouldShow) = 0;
};

}  // namespace golf
