#pragma once
// The running match as the lobby and the bots see it: the race and closest controllers both derive from it. The
// lobby registers the golfers and enables play; bots wait for `gameEnabled` and report their results here.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace golf {

class MatchBot;

class MatchController : public eng::Component {
public:
    // The match scene's controller, race or closest; null outside a match. Set when it is created.
    static inline MatchController* Instance = nullptr;

    bool gameEnabled = false;         // the hole is in play: the timer runs, bots take their first shot
    std::vector<MatchBot*> golfBots;  // the bots still in the match, filled by the lobby

    // The player, seat 0.
    virtual void AddPlayerList(const std::string& name, int avatatInt, int level) = 0;
    // A bot at seat `botNumber` (1 to 5).
    virtual void AddBotToPlayerList(const std::string& botName, int botAvatar, int holeEffects, int botNumber) = 0;
    // The level of the bot at seat `botNumber`, shown in the end view's standings.
    virtual void SetBotLevel(int botNumber, int level) {}
    // A bot's result for the hole, its number as "{0}" text. Race: "0" for holed out, else the distance at the
    // time-out (`isInHole` unused). Closest: "-1" with `isInHole` when in the cup, else the distance.
    virtual void UpdateScore(const std::string& score, const std::string& botName, bool isInHole) = 0;

    ~MatchController() override {
        if (Instance == this) Instance = nullptr;
    }

protected:
    MatchController() { Instance = this; }
};

}  // namespace golf
