#pragma once
// One entry of a member list (friends, gifts, a ranking) and the row made for it.
#include <string>

namespace eng {
class GameObject;
}

namespace golf {

struct MembersList {
    enum class Selection { Challenge = 0, SendGift = 1, ReceiveGift = 2, Ranking = 3 };

    int id = 0;
    std::string Login;
    std::string avatar;  // sprite name
    int Level = 0;
    Selection type = Selection::Challenge;
    int rank = 0;
    int totalWins = 0;
    std::string Gain;
    eng::GameObject* row = nullptr;
};

}  // namespace golf
