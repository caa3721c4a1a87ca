#pragma once
// The in-game booster kinds, shared by the ball, the booster buttons and the booster panel.
namespace golf {

struct BoostersInfo {
    enum class BoosterType { none = 1, chipBall = 2, restart = 3, speedBoost = 4, stopBall = 5, used = 6 };
};

}  // namespace golf
