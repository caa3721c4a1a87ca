/*
 * Maps a player level to its rank name and puts the shared match statics back to their initial
 * values.
 */
#include "game/match/MatchInfo.h"

namespace golf {

std::string MatchInfo::PlayerRank(int rank) {
    // Each test relies on the earlier ones failing: 8 passes the first two and gives "Hustler".
    // Zero and negative levels land here.
    if (rank <= 3) return "Beginner";
    if (rank <= 7) return "Rookie";
    if (rank <= 10) return "Hustler";
    if (rank <= 14) return "Pro";
    if (rank <= 18) return "Masters";
    if (rank <= 22) return "Champions";
    return "Legends";
}

void MatchInfo::Reset() {
    SetModeType = ModeType::SinglePlayer;
    LastMatchId = 0;
    tournamentMatches.clear();
    LevelToLoad.clear();
    LevelIntLoad = 0;
    AdNumber = DefaultAdNumber;
    BallCostMultiplier = 1;
    AdMultiplier = 1;
}

}  // namespace golf
