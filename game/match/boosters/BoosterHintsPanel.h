#pragma once
// The banner that tells of an opponent's booster. The bots use none, so a match never raises it.
#include "engine/core/Component.h"
#include "game/play/ball/BoostersInfo.h"

namespace eng {
class Animator;
namespace ui {
class Text;
}
}  // namespace eng

namespace golf {

class BoosterHintsPanel : public eng::Component {
public:
    static inline BoosterHintsPanel* Instance = nullptr;

    eng::Animator* myAnimator = nullptr;
    eng::ui::Text* hintText = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    void ShowBoosterUsageHint(BoostersInfo::BoosterType boosterType);
};

}  // namespace golf
