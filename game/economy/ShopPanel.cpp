/*
 * Answers the controls of the shop panel. Product purchases go on to Purchaser, while the gold
 * exchange is carried out here: local balances first, then the backend, then the counter bar and a
 * popup. Without a backend the exchange still completes locally.
 */
#include "game/economy/ShopPanel.h"

#include "engine/services/SurveyService.h"
#include "engine/ui/Button.h"
#include "game/backend/BackendManager.h"
#include "game/economy/EconomyPopup.h"
#include "game/economy/Purchaser.h"
#include "game/economy/Tabs.h"
#include "game/economy/TextContainScript.h"
#include "game/profile/GolfInfo.h"

namespace golf {

// The button is only switched on here; with no survey available it keeps the state it had.
void ShopPanel::OnEnable() {
    if (surveyButton && eng::SurveyService::IsSurveyAvailable()) surveyButton->SetInteractable(true);
}

void ShopPanel::SetProductActive(int productInt) { ShowTab(productButtons, productPanels, productInt); }

void ShopPanel::BuyProduct(const std::string& nameOfProduct) {
    if (Purchaser::Instance) Purchaser::Instance->BuyProduct(nameOfProduct);
}

void ShopPanel::TradePressed() {
    // Exactly 10 gold is enough and leaves 0; with 9 nothing is changed.
    if (GolfInfo::GemAmount() < ExchangeGold) {
        ShowEconomyPopup(PopUpName, "Low on Gold?", "Not enough Gold for Exchange!", rewardImage);
        return;
    }
    // Both balances or neither: an unreadable cash text stops the exchange before the gold is taken.
    if (!GolfInfo::AddCash(ExchangeCash)) return;
    GolfInfo::SetGemAmount(GolfInfo::GemAmount() - ExchangeGold);
    if (BackendManager::instance) {
        BackendManager::instance->AddCurrency("ST", ExchangeCash);
        BackendManager::instance->SubtractCurrency("GB", ExchangeGold);
    }
    // The bar reads the stored balances while updating, so both must be saved by now.
    TextContainScript::Update(ExchangeCash, "coin");
    TextContainScript::Update(-ExchangeGold, "gem");
    ShowEconomyPopup(PopUpName, "Cash Added!", "You just added 25,000 Cash");
}

}  // namespace golf
