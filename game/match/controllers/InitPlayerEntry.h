#pragma once
// One golfer's line in the match screen's player list: avatar, name, and what happened on the hole ("In Hole",
// a distance), with the knocked-out mark once the golfer is out.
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

class InitPlayerEntry : public eng::Component {
public:
    eng::ui::Text* playerInfoText = nullptr;
    eng::ui::Image* avatar = nullptr;
    eng::GameObject* lostImage = nullptr;
    std::string playerName;

    void Initialize(const std::string& player, int avatarNumber);
    void BackToStart();  // the name again, for the next hole
    void LostOut();      // the knocked-out mark, the name in red
    void ShowState(const std::string& state);
};

}  // namespace golf
