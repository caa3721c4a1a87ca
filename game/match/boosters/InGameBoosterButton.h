#pragma once
// One booster button. Usable only in its phase of a shot: `activeOnShot` while the ball rolls, `activeOnStop`
// while it lies still; at the start only the chip button is. A press within the panel's allowance asks the ball
// for the booster; the allowance is spent when the ball reports the booster's use.
#include "engine/core/Component.h"
#include "game/play/ball/BoostersInfo.h"

namespace eng {
class Animator;
namespace ui {
class CanvasGroup;
}
}  // namespace eng

namespace golf {

class BallBehaviour;

class InGameBoosterButton : public eng::Component {
public:
    static constexpr float kUnusableAlpha = 0.5f;

    BoostersInfo::BoosterType boosterType = BoostersInfo::BoosterType::none;
    eng::ui::CanvasGroup* canvasGroup = nullptr;
    BallBehaviour* ballScript = nullptr;
    eng::Animator* animator = nullptr;  // the button's own highlight, run while a chip is armed
    bool _hasRetry = false;             // the restart has been used since the last shot
    bool activeOnShot = false;
    bool activeOnStop = false;

    void OnEnable() override;
    void OnDisable() override;

    void TriggerBooster();
    void SetButtonInteractable(bool state);
    void SetButtonActive(bool state);
    void SetSelectedState(bool state) { _isSelected = state; }
    bool isSelected() const { return _isSelected; }

private:
    void BallShot();
    void BallStopped();

    bool _isSelected = false;
};

}  // namespace golf
