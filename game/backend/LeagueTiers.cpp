/*
 * Turns a player's level into one of seven tier indices and builds the weekly name, the daily name
 * and the caption from that same index, so the three agree for a given level.
 */
#include "game/backend/LeagueTiers.h"

#include <array>

namespace golf {
namespace {

// 0 for levels up to 3, then one step per band: 4-7, 8-10, 11-14, 15-18, 19-22, 23 and above.
int Tier(int level) {
    if (level > 22) return 6;
    if (level > 18) return 5;
    if (level > 14) return 4;
    if (level > 10) return 3;
    if (level >= 8) return 2;
    if (level >= 4) return 1;
    return 0;
}

}  // namespace

std::string LeagueTiers::WeeklyStatistic(int level) { return "Level" + std::to_string(2 + Tier(level)); }

// Level 12 is in tier 3, so it gives "Level104" here and "Level5" for the week.
std::string LeagueTiers::DailyStatistic(int level) { return "Level" + std::to_string(101 + Tier(level)); }

std::string LeagueTiers::Caption(int level) {
    static const std::array<const char*, 7> captions = {"Beginners", "Rookies",   "Hustlers", "Pro",
                                                        "Masters",   "Champions", "Legends"};
    return captions[size_t(Tier(level))];
}

}  // namespace golf
