#pragma once
// The avatar screen: tabs of avatars, and the pictures that show the one chosen.
#include <vector>

#include "engine/core/Component.h"

namespace eng::ui {
class Image;
}

namespace golf {

class AvatarControl : public eng::Component {
public:
    std::vector<eng::GameObject*> scrollType, scrollButton;
    std::vector<eng::ui::Image*> newAvatar;

    // Shows it, sends "avatar,level" as the backend avatar text and stores it as the player's avatar.
    void ChooseNewAvatar(int avatarNum);
    void ScrollButtonPressed(int scrollNumber);
};

}  // namespace golf
