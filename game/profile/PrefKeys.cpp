/*
 * Puts together the keys that depend on a level, a hole or a calendar instance; the same arguments
 * always give the same text, which is how a saved value is found again.
 */
#include "game/profile/PrefKeys.h"

#include "engine/core/Format.h"

namespace golf {
namespace {
std::string HoleKey(std::string_view world, int map, int hole, std::string_view suffix) {
    return std::string(world) + std::to_string(map) + "_" + std::to_string(hole) + std::string(suffix);
}
}  // namespace

std::string PrefKeys::LevelStarsCount(int level) {
    return "Level." + eng::Format::ZeroPadded(level, 3) + ".StarsCount";
}

std::string PrefKeys::HolePar(std::string_view world, int map, int hole) { return HoleKey(world, map, hole, "Par"); }
std::string PrefKeys::HoleScore(std::string_view world, int map, int hole) {
    return HoleKey(world, map, hole, "Score");
}

std::string PrefKeys::ForCalendar(std::string_view key, int instance) {
    // Instance 0 keeps the bare key, while ("LastReward", 2) gives "LastReward_2".
    if (instance == 0) return std::string(key);
    return std::string(key) + "_" + std::to_string(instance);
}

}  // namespace golf
