/*
 * Offers rewarded videos from the main menu and shows the crown count. OnEnable unlocks the offers
 * once a video is ready, the button handlers request one by name, and MultiplierEnabled locks the
 * multiplier offer again.
 */
#include "game/economy/MainMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/economy/AdControl.h"
#include "game/match/MatchInfo.h"
#include "game/profile/GolfInfo.h"

namespace golf {

void RequestCoinsVideo(eng::ui::NavigationGraph* menuGraph) {
    if (AdControl::RequestRewarded("Coins") && menuGraph) menuGraph->GoTo("FreeStuff");
}

void MainMenu::OnEnable() {
    // Comes before the readiness check, so the reset happens even when no video is ready.
    MatchInfo::AdMultiplier = 1;
    if (crownText) crownText->SetText(std::to_string(GolfInfo::CrownAmount()));
    if (!AdControl::RewardedReady()) return;
    if (rewardButton) rewardButton->SetInteractable(true);
    if (multiplierButton) multiplierButton->SetInteractable(true);
}

void MainMenu::RewardCoinButton() { RequestCoinsVideo(menuGraph); }

void MainMenu::MultiplierButton() { AdControl::RequestRewarded("Multiplier"); }

void MainMenu::MultiplierEnabled() {
    if (multiplierButton) multiplierButton->SetInteractable(false);
    if (multiplierText) multiplierText->SetText("Enabled");
}

}  // namespace golf
