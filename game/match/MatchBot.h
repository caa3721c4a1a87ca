#pragma once
// A computer golfer as the match controllers see it: the bot's ball component (GolfBot) implements it, so the
// controllers reach their bots without depending on how a bot aims.
#include <string>

#include "engine/core/Component.h"

namespace golf {

class MatchBot : public eng::Component {
public:
    std::string botName;   // display name; the key its score reports carry
    bool botDead = false;  // set by the controller when the bot is knocked out; its shots are ignored from then on

    // The hole's timer ran out: a bot that has not finished reports its result now.
    virtual void CheckInHole() = 0;
    // A new hole: back to the tee, ready to play when the controller enables the hole.
    virtual void RestartBot() = 0;
};

}  // namespace golf
