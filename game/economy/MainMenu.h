#pragma once
// The main menu's video offers: a rewarded video for cash and one that doubles the next match's prize, and the
// trophy count. The multiplier goes back to 1 whenever the menu opens.
#include "engine/core/Component.h"

namespace eng::ui {
class Button;
class NavigationGraph;
class Text;
}  // namespace eng::ui

namespace golf {

class MainMenu : public eng::Component {
public:
    eng::ui::Button* rewardButton = nullptr;
    eng::ui::NavigationGraph* menuGraph = nullptr;
    eng::ui::Text* crownText = nullptr;
    eng::ui::Text* multiplierText = nullptr;
    eng::ui::Button* multiplierButton = nullptr;

    void OnEnable() override;
    void RewardCoinButton();
    void MultiplierButton();
    // After a "Multiplier" video watched here.
    void MultiplierEnabled();
};

// The "Coins" video of the menus: when one was shown the menu graph moves to "FreeStuff".
void RequestCoinsVideo(eng::ui::NavigationGraph* menuGraph);

}  // namespace golf
