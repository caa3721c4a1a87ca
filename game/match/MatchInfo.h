#pragma once
// What is being played right now: carried from the menu or the map into the play scene. Plain statics that
// live for the whole run of the app.
#include <string>
#include <vector>

namespace golf {

class MatchInfo {
public:
    enum class ModeType { SinglePlayer = 0, Race = 1, Closest = 2 };

    static constexpr int DefaultAdNumber = 5;

    static inline ModeType SetModeType = ModeType::SinglePlayer;
    static inline int LastMatchId = 0;                         // index into MultiplayerControl::gameMatch
    static inline std::vector<std::string> tournamentMatches;  // the match's five holes, in playing order
    static inline std::string LevelToLoad;                     // empty until the map picks a level
    static inline int LevelIntLoad = 0;
    static inline int AdNumber = DefaultAdNumber;  // level ends between interstitials
    static inline int BallCostMultiplier = 1;
    static inline int AdMultiplier = 1;  // 2 after a "Multiplier" rewarded video

    static bool ItIsSingleplayer() { return SetModeType == ModeType::SinglePlayer; }
    // Rank name of a player level: "Beginner" up to 3, then "Rookie", "Hustler", "Pro", "Masters", "Champions",
    // and "Legends" from 23 on.
    static std::string PlayerRank(int rank);

    // Everything back to how a fresh start of the app finds it.
    static void Reset();
};

}  // namespace golf
