#pragma once
// A row of three rewarded videos taken in order, each once per opening of the panel: 1 gold, 2,500 cash, 3 gold.
#include <vector>

#include "engine/core/Component.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace golf {

class RewardedControl : public eng::Component {
public:
    static constexpr int RowLength = 3;
    std::vector<eng::ui::Button*> rewardedButtons;
    std::vector<eng::ui::Text*> buttonText;
    int buttonNumber = 0;

    void OnEnable() override { buttonNumber = 0; }
    void LateUpdate() override;
    void ButtonPressed();
    void DisableButtons();
};

}  // namespace golf
