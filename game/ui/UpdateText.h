#pragma once
// A label that shows one stored balance, written once 0.5 seconds after each enabling: the cash text as
// stored, trophies, "XP/max XP" or gold bars.
#include <string>

#include "engine/core/Component.h"

namespace eng::ui {
class Text;
}

namespace golf {

class UpdateText : public eng::Component {
public:
    enum class TextType { Coins = 0, Crown = 1, Points = 2, Gems = 3 };
    static constexpr double kDelay = 0.5;

    TextType typeText = TextType::Coins;
    eng::ui::Text* textText = nullptr;

    static std::string TextOf(TextType type);

    void OnEnable() override;

private:
    eng::Coroutine WriteSoon();
};

}  // namespace golf
