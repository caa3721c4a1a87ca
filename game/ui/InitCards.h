#pragma once
// An item card: a press plays the menu click and chooses the card's item in the item bag.
#include "engine/core/Component.h"

namespace eng::ui {
class Button;
}

namespace golf {

class ItemBag;

class InitCards : public eng::Component {
public:
    int idCard = 0;
    int CategoryCard = 0;
    eng::ui::Button* BtnCard = nullptr;
    ItemBag* bag = nullptr;

    void Start() override;
};

}  // namespace golf
