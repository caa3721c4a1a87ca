#pragma once
// Free cash every four hours and a video for more. "RewardTimer" holds the moment of the last claim as the packed
// 64-bit local date-time in decimal text; the first free cash comes four hours after the panel is first shown.
// A clock set back counts as not expired.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace eng::ui {
class Button;
class NavigationGraph;
class Text;
}  // namespace eng::ui

namespace golf {

class FreeStuffPanel : public eng::Component {
public:
    static constexpr const char* PopUpName = "Popup2";
    static constexpr const char* TimerKey = "RewardTimer";
    static constexpr int64_t PeriodSeconds = 4 * 3600;
    static constexpr float RefreshTime = 0.3f;

    eng::ui::Button* freeButton = nullptr;
    eng::ui::Button* rewardButton = nullptr;
    eng::ui::Text* remainTimeText = nullptr;
    std::string rewardImage = "cash";
    std::string _popUpTitle = "Free Coins";
    std::string _popUpMessage = "You Just Received 1,000 in Cash";
    eng::ui::NavigationGraph* menuGraph = nullptr;
    bool _initialized = false;
    float _currentTime = 0;

    void OnEnable() override;
    void Update() override;
    void FreeStarButton();
    void RewardCoinButton();

    // Whole seconds since the last claim (storing now when there is none).
    static int64_t ElapsedSeconds();
    static bool Expired() { return ElapsedSeconds() / PeriodSeconds > 0; }
    // The countdown text for the time left, or "Claim Reward" once expired.
    static std::string RemainingText(int64_t elapsedSeconds);

private:
    void Refresh();
    static void StoreNow();
};

}  // namespace golf
