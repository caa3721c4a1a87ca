#pragma once
// What the end of a match pays, by how far the player got: the place text, the coins, trophies and XP points, the
// end view's reward animation, and which backend updates follow. Rewards scale with the video multiplier, except
// the trophies lost by the first golfer out.
#include <string>

#include "game/match/MultiplayerControl.h"

namespace golf {

struct MatchOutcome {
    enum class Kind { Win, Second, RunnerUp, Last };

    Kind kind = Kind::Last;
    std::string placeText;  // empty: the place text is left as it is
    long long coins = 0;
    int trophies = 0;  // negative for a loss
    int points = 0;
    int winAnimInt = 4;  // 1 "ShowTrophy", 2 "JustCoins", 3 "JustPoints", 4 "LostTrophies"

    // `holesPlayed` counts the hole the player was knocked out on; `multiplier` is MatchInfo::AdMultiplier.
    static MatchOutcome For(bool iWon, int holesPlayed, const MultiplayerControl::Match& tier, int multiplier);
    // The end view animator's trigger for winAnimInt; empty for any other value.
    static std::string Trigger(int winAnimInt);
};

}  // namespace golf
