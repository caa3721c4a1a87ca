/*
 * Holds one calendar tile's data and widgets: the panel fills day and reward, calls Initialize,
 * then sets state and calls Refresh whenever it works the calendar out again.
 */
#pragma once
// One day's tile of the calendar.
#include "engine/core/Component.h"
#include "game/economy/Reward.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace golf {

class DailyRewardUI : public eng::Component {
public:
    enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

    bool showRewardName = true;
    // A tile may lack some of these widgets; the methods test each pointer before use.
    eng::ui::Text* textDay = nullptr;
    eng::ui::Text* textReward = nullptr;
    eng::ui::Image* imageReward = nullptr;
    eng::GameObject* _checkMark = nullptr;
    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    void Initialize();
    void Refresh();

private:
    void ShowClaimed();
};

}  // namespace golf
