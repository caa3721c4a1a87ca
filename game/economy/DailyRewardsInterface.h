#pragma once
// The calendar panel: one tile per day, the claim button, the time until the next gift, and the debug buttons.
// It pays the gifts (the counter bar, the backend and the messages use the amounts the gifts are meant to have).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace eng::ui {
class Text;
}

namespace golf {

class DailyRewards;
class DailyRewardUI;

class DailyRewardsInterface : public eng::Component {
public:
    static constexpr const char* PopUpName = "Popup2";

    eng::Prefab dailyRewardPrefab;  // a tile with a DailyRewardUI
    eng::GameObject* dailyPanelNotification = nullptr;
    bool isDebug = false;
    eng::GameObject* panelDebug = nullptr;
    eng::GameObject* buttonClaim = nullptr;
    eng::ui::Text* textTimeDue = nullptr;
    eng::GameObject* dailyRewardsGroup = nullptr;
    bool readyToClaim = false;
    std::vector<DailyRewardUI*> dailyRewardsUI;
    DailyRewards* dailyRewards = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ClaimButton();
    void UpdateUI();
    void CheckTimeDifference();
    void OnClaimPrize(int day);
    void AdvanceDayDebug();
    void AdvanceHourDebug();
    void ResetTimeDebug();

private:
    void OnInitialize(bool error, const std::string& message);
    eng::Coroutine TickLoop();
};

}  // namespace golf
