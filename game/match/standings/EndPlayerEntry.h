#pragma once
// One row of a standings list: name, rank name and level, and a score ("Out" from 1000 on, nothing at 0 or below).
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace golf {

class EndPlayerEntry : public eng::Component {
public:
    eng::ui::Text* playerNameText = nullptr;
    eng::ui::Text* scoreText = nullptr;
    eng::ui::Text* rankTypeText = nullptr;
    eng::ui::Text* rankNumText = nullptr;
    eng::ui::Image* avatarImage = nullptr;       // keeps its content: the row's owner sets the picture
    eng::GameObject* backGroundImage = nullptr;  // the first row's highlight

    // `playerNumber` is the row's place, 1 for the top row; `avatarInt` is not shown.
    void Initialize(const std::string& playerName, float scoreInt, int avatarInt, int playerXp, int playerNumber);
    // The rank name of a level, from "Amateur" up to "Immortal" at 37 and above.
    static std::string BotRank(int rank);
    static std::string ScoreText(float score);
};

}  // namespace golf
