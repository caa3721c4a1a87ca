#pragma once
// One avatar for sale, bought with gold. The gold balance must be above the price: a balance equal to it is
// not enough.
#include <string>

#include "engine/core/Component.h"

namespace eng::ui {
class Text;
}

namespace golf {

class AvatarControl;

class AvatarAccessory : public eng::Component {
public:
    enum class AccessoryState { NotBought = 0, Owned = 1 };
    static constexpr const char* ImageAndMessage = "Popup2";
    static constexpr const char* MessageOnly = "Popup1";

    std::string itemId;
    int accessoryNumber = 0;
    int avatarNumber = 0;
    int price = 0;
    eng::GameObject* gemCostObject = nullptr;
    eng::GameObject* ownedObject = nullptr;  // shown in the price tag's place once owned
    std::string gemSprite = "gold";
    eng::ui::Text* priceText = nullptr;
    AccessoryState accessoryState = AccessoryState::NotBought;
    AvatarControl* avatarControl = nullptr;

    void Awake() override;
    void ButtonPressed();

private:
    void Refresh();
};

}  // namespace golf
