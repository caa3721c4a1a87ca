#pragma once
// One row of a member list, filled by its entry's type: a challenge row shows the challenge button and level;
// gift rows their send or receive button and a line of text; a ranking row its rank, level and gain, and
// opens the statistics window when pressed.
#include <string>

#include "engine/core/Component.h"

namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

namespace golf {

class ListMembers;
struct MembersList;

class InitMemberList : public eng::Component {
public:
    static constexpr const char* kSendGiftText = "send free coins to your friend!";
    static constexpr const char* kReceiveGiftText = "Send you 150<sprite=1>!";

    eng::ui::Button* ChallengeBtn = nullptr;
    eng::ui::Button* SendGiftBtn = nullptr;
    eng::ui::Button* ReceiveGiftBtn = nullptr;
    eng::GameObject* GainRanking = nullptr;
    eng::GameObject* StarLevel = nullptr;
    eng::GameObject* TextGift = nullptr;
    eng::GameObject* RankObj = nullptr;
    eng::ui::Text* GiftText = nullptr;
    eng::ui::Text* LevelText = nullptr;
    eng::ui::Text* LoginText = nullptr;
    eng::ui::Text* GainText = nullptr;
    eng::ui::Text* RankText = nullptr;
    eng::ui::Button* rowButton = nullptr;
    eng::ui::Image* Portrait = nullptr;

    // The list outlives its rows: both belong to the same scene.
    void Fill(ListMembers& list, const MembersList& entry);
    void DeleteFriendsList();

private:
    void ShowGift(eng::ui::Button* button, const char* text);
};

}  // namespace golf
