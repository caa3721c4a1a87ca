#pragma once
// Gives the button on its object the menu's click.
#include "engine/core/Component.h"

namespace eng::ui {
class Button;
}

namespace golf {

class ClickSoundButton : public eng::Component {
public:
    eng::ui::Button* Btn = nullptr;  // found on the same object at start

    void Start() override;
};

}  // namespace golf
