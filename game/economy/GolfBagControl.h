#pragma once
// The golf bag: three tabs (0 balls, 1 hole effects, 2 elimination effects) and the pictures of the equipped item
// and of the one just equipped or bought. Hole effects show on a dark backdrop.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng::ui {
class Image;
}

namespace golf {

class GolfBagControl : public eng::Component {
public:
    std::vector<eng::GameObject*> panelButtons, panelContains;
    eng::GameObject* blackCurrentBackground = nullptr;
    eng::GameObject* blackNewBackground = nullptr;
    eng::ui::Image* currentEquip = nullptr;
    eng::ui::Image* currentBlackEquip = nullptr;
    eng::ui::Image* newlyEquip = nullptr;
    eng::ui::Image* newBlackEquip = nullptr;
    std::vector<std::string> currentBallSprite, currentHoleEffectSprite, currentEliminationEffectSprite;
    std::string questionMarkSprite = "questionmark";

    void ChangePanel(int panelNumber);
    void SurveyPressed() {}

    // What an item shows here once equipped or bought.
    void ShowNew(const std::string& picture);
    void ShowNewBlack(const std::string& picture, bool showBackdrop = true);
};

}  // namespace golf
