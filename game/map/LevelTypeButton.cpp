#include "game/map/LevelTypeButton.h"

#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "engine/ui/kit/SceneLoader.h"
#include "game/backend/BackendManager.h"
#include "game/profile/GolfInfo.h"

namespace golf {

namespace {
// An unreadable balance counts as none: nothing is charged from it.
int64_t StoredCash() { return GolfInfo::Cash().value_or(0); }
}  // namespace

void LevelTypeButton::OnEnable() { _coinLong = StoredCash(); }

void LevelTypeButton::GoTo(const char* node) {
    if (graphController) graphController->GoToNodeByName(node);
}

void LevelTypeButton::ButtonPressed() {
    if (startedLoading) return;
    // Read again: cash won or spent while the menu was open must not be lost by the charge below.
    _coinLong = StoredCash();
    if (_coinLong < matchCost) {
        StartCoroutine(ToShopLater());
        return;
    }
    const std::optional<int64_t> left = GolfInfo::SubtractCash(matchCost);
    if (!left) return;  // the store refused: nothing charged, nothing started
    startedLoading = true;
    if (BackendManager* backend = BackendManager::instance) backend->SubtractCurrency("ST", matchCost);
    _coinLong = *left;
    if (showChange) showChange(-matchCost, "coin");
    GoTo("LoadMultiplayer");
    MatchInfo::SetModeType = gameMode;
    MatchInfo::LastMatchId = matchTypeId;
    if (gameMode == MatchInfo::ModeType::Race) GolfInfo::SetRaceScrollInt(matchTypeId);
    if (gameMode == MatchInfo::ModeType::Closest) GolfInfo::SetClosestScrollInt(matchTypeId);
    GoTo("LoadingPanel");
    eng::ui::SceneLoader::LoadAsync(sceneLoader);
}

eng::Coroutine LevelTypeButton::ToShopLater() {
    eng::ui::Popup* popup = eng::ui::Popups::Get("Popup2");
    if (popup) {
        popup->SetLabels({"Low On Coins", "Loading the Store Now!"});
        popup->Show();
    }
    co_await eng::Wait(kShopDelaySeconds);
    if (popup && eng::ui::Popups::Get("Popup2") == popup) popup->Hide();
    GoTo("ShopNode");
}

}  // namespace golf
