/*
 * Walks through a row of rewarded videos with buttonNumber as the position. LateUpdate enables
 * only the button at that position once a video is ready; a press requests "Coin0", "Coin1" or
 * "Coin2", disables that button and moves on. OnEnable starts the row again.
 */
#include "game/economy/RewardedControl.h"

#include "engine/ui/Button.h"
#include "game/economy/AdControl.h"

namespace golf {

void RewardedControl::LateUpdate() {
    if (buttonNumber < RowLength && size_t(buttonNumber) < rewardedButtons.size() && AdControl::RewardedReady())
        if (auto* button = rewardedButtons[size_t(buttonNumber)]) button->SetInteractable(true);
}

void RewardedControl::ButtonPressed() {
    if (buttonNumber >= RowLength) return;
    AdControl::RequestRewarded("Coin" + std::to_string(buttonNumber));
    if (size_t(buttonNumber) < rewardedButtons.size() && rewardedButtons[size_t(buttonNumber)])
        rewardedButtons[size_t(buttonNumber)]->SetInteractable(false);
    ++buttonNumber;
}

void RewardedControl::DisableButtons() {
    for (auto* button : rewardedButtons)
        if (button) button->SetInteractable(false);
}

}  // namespace golf
