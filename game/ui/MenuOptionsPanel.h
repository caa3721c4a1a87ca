#pragma once
// The options panel's exit button: leaving the game from the menu is not offered, so it does nothing.
#include "engine/core/Component.h"

namespace golf {

class MenuOptionsPanel : public eng::Component {
public:
    void ExitButtonPressed() {}
};

}  // namespace golf
