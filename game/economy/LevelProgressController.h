#pragma once
// The profile screen: avatar, name, level, rank, XP progress, player id and app version, the login state, and
// the level check when it opens.
#include <vector>

#include "game/economy/LevelCheck.h"

namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

namespace golf {

class LevelProgressController : public LevelCheck {
public:
    std::vector<eng::ui::Image*> myAvatar;
    eng::ui::Text* profileUsernameInfo = nullptr;
    std::vector<eng::ui::Text*> profileStarInfo;
    eng::ui::Text* profileRankString = nullptr;
    std::vector<eng::ui::Text*> pointText;
    eng::ui::Text* deviceIdText = nullptr;
    eng::ui::Text* versionInfo = nullptr;
    eng::ui::Text* loginInfo = nullptr;
    eng::ui::Button* loginButton = nullptr;

    void Start() override;
    void RecalculateStats();
    void LoginNow();
    void EditName();
    void ButtonOneCallBack();

protected:
    void Offline() override;
    void LeveledUp() override { RecalculateStats(); }
};

}  // namespace golf
