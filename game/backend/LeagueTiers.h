#pragma once
// The player-level tiers of the leaderboards: which weekly and daily statistic a level feeds and the caption of
// its board.
#include <string>

namespace golf {

class LeagueTiers {
public:
    static std::string WeeklyStatistic(int level);  // "Level2" .. "Level8"
    static std::string DailyStatistic(int level);   // "Level101" .. "Level107"
    static std::string Caption(int level);          // "Beginners" .. "Legends"
};

}  // namespace golf
