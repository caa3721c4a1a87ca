#pragma once
// The avatar screen: tabs of avatars, the pictures that show the one chosen and the mark on its tile.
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
    std::vector<eng::GameObject*> chosenMarks;  // by avatar number

    // The stored avatar, shown again each time the screen opens.
    void OnEnable() override;
    // Shows it, sends "avatar,level" as the backend avatar text and stores it as the player's avatar.
    void ChooseNewAvatar(int avatarNum);
    // Its picture in every `newAvatar` image and the mark on its tile alone.
    void ShowChosen(int avatarNum);
    void ScrollButtonPressed(int scrollNumber);
};

}  // namespace golf
