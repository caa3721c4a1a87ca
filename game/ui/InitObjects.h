#pragma once
// A category button of the item bag: a press plays the menu click and shows its category.
#include "engine/core/Component.h"

namespace eng::ui {
class Button;
}

namespace golf {

class ItemBag;

class InitObjects : public eng::Component {
public:
    int CatObj = 0;
    eng::ui::Button* BtnCat = nullptr;
    ItemBag* bag = nullptr;

    void Start() override;
};

}  // namespace golf
