#pragma once
// One emote on offer: its number, matched by the emote buttons, and its picture.
#include <string>

namespace golf {

struct ChatItem {
    int index = 0;
    std::string sprite;
};

}  // namespace golf
