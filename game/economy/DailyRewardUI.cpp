/*
 * Shows one day of the calendar. Initialize writes the tile's day, amount and picture once those
 * fields are filled; Refresh later applies the state that the calendar panel has set.
 */
#include "game/economy/DailyRewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyRewards.h"

namespace golf {

void DailyRewardUI::ShowClaimed() {
    if (_checkMark) _checkMark->SetActive(true);
    if (textReward) textReward->SetText("Claimed");
}

void DailyRewardUI::Initialize() {
    if (textDay) textDay->SetText("Day " + std::to_string(day));
    if (textReward) {
        // A reward of 500 with unit Cash reads "500 Cash"; an item with reward 0 shows its unit
        // alone, such as "Stache Ball".
        std::string amount = std::to_string(reward.reward);
        if (!showRewardName)
            textReward->SetText(amount);
        else
            textReward->SetText(reward.reward >= 1 ? amount + " " + reward.unit : reward.unit);
    }
    if (imageReward) imageReward->sprite = reward.sprite;
    // The panel skips its tiles once this key is set, so the tile marks itself. This comes last
    // because ShowClaimed overwrites the reward text.
    if (eng::PlayerPrefs::HasKey(DailyRewards::AllClaimedKey)) ShowClaimed();
}

void DailyRewardUI::Refresh() {
    if (state == DailyRewardState::CLAIMED) ShowClaimed();
}

}  // namespace golf
