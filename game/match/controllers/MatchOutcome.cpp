/*
 * Turns the way a match ended into its place text, payout and animation number, testing the win
 * first and then the holes played from the highest threshold down.
 */
#include "game/match/controllers/MatchOutcome.h"

namespace golf {

MatchOutcome MatchOutcome::For(bool iWon, int holesPlayed, const MultiplayerControl::Match& tier, int multiplier) {
    const int m = multiplier;
    if (iWon) return {Kind::Win, "1st Place!", (long long)tier.prize * m, tier.place1 * m, 3 * m, 1};
    if (holesPlayed >= 5) return {Kind::Second, "2nd Place!", (long long)tier.entryFee * m, 0, m, 2};
    if (holesPlayed >= 2) return {Kind::RunnerUp, "Runner Up", 0, 0, m, 3};
    // With place1 at 30 and a multiplier of 2, this golfer still loses 30 trophies while the
    // points double to 2.
    return {Kind::Last, "", 0, -tier.place1, m, 4};
}

std::string MatchOutcome::Trigger(int winAnimInt) {
    switch (winAnimInt) {
        case 1:
            return "ShowTrophy";
        case 2:
            return "JustCoins";
        case 3:
            return "JustPoints";
        case 4:
            return "LostTrophies";
        default:
            return "";
    }
}

}  // namespace golf
