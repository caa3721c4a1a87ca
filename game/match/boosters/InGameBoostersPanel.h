#pragma once
// The play screen's booster panel: owns the allowance of two boosters per play scene (a single-player level, or a
// whole match of five holes), spent when the ball reports a booster taking effect.
#include <vector>

#include "engine/core/Component.h"
#include "game/play/ball/BoostersInfo.h"

namespace eng {
class Animator;
}

namespace golf {

class InGameBoosterButton;

class InGameBoostersPanel : public eng::Component {
public:
    static constexpr int kAllowance = 2;
    static inline InGameBoostersPanel* Instance = nullptr;

    std::vector<InGameBoosterButton*> buttons;  // the chip button first
    eng::Animator* chipAnimator = nullptr;
    int tournamentBoosters = kAllowance;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BoosterWasUsed(BoostersInfo::BoosterType booster);
};

}  // namespace golf
