#pragma once
// One cosmetic item of the golf bag: a ball skin, a hole effect or an elimination effect. Owned when the settings
// store has its shopId; equipped when its number is the current selection of its kind. Pressing it equips an
// owned item, or buys one the balance covers (a balance equal to the price is enough).
#include <string>

#include "engine/core/Component.h"

namespace eng::ui {
class NavigationGraph;
class Text;
}  // namespace eng::ui

namespace golf {

class GolfBagControl;

class ShopAccessory : public eng::Component {
public:
    enum class AccessoryState { NotBought = 0, Owned = 1, Used = 2 };
    static constexpr const char* ImageAndMessage = "Popup2";
    static constexpr const char* MessageOnly = "Popup1";
    static constexpr const char* BlackPopUp = "BlackPopUp";

    std::string typeString;
    eng::ui::NavigationGraph* mainMenuGraph = nullptr;
    GolfBagControl* bagControl = nullptr;
    std::string shopId;
    std::string popTitle, popBody;
    int accessoryNumber = 0;
    eng::GameObject* ownedObject = nullptr;
    eng::GameObject* buyObject = nullptr;
    eng::ui::Text* priceText = nullptr;
    eng::ui::Text* usingText = nullptr;
    bool isPremium = false;
    int price = 0;
    std::string rewardImage;
    int gemCost = 0;
    AccessoryState accessoryState = AccessoryState::NotBought;

    void Awake() override;
    void OnEnable() override { UpdateInteractableState(); }
    void ButtonPressed();
    void UpdateInteractableState();

private:
    void SetAccessoryState(AccessoryState state);
    void Equip();
    void GoToStore();
    void BuyLocalProduct();
};

}  // namespace golf
