#pragma once
// The shop panel: tabs of store products, the survey button and the exchange of 10 gold for 25,000 cash.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng::ui {
class Button;
}

namespace golf {

class ShopPanel : public eng::Component {
public:
    static constexpr const char* PopUpName = "Popup2";
    static constexpr int ExchangeGold = 10;
    static constexpr long long ExchangeCash = 25'000;

    std::vector<eng::GameObject*> productButtons, productPanels;
    eng::ui::Button* surveyButton = nullptr;
    std::string rewardImage = "gold";

    void OnEnable() override;
    void SetProductActive(int productInt);
    void BuyProduct(const std::string& nameOfProduct);
    void TradePressed();
    void SurveyPressed() {}
};

}  // namespace golf
