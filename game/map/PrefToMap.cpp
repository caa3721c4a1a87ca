/*
 * Converts saved stroke counts into completed map levels: UpdateScore reads a hole's score from
 * PlayerPrefs, StarsFor rates it and LevelMapsUI records the result.
 */
#include "game/map/PrefToMap.h"

#include "engine/store/PlayerPrefs.h"
#include "game/map/LevelMapsUI.h"
#include "game/profile/LevelCatalogue.h"
#include "game/profile/PrefKeys.h"

namespace golf {

int PrefToMap::StarsFor(const LevelEntry& level, int score) {
    if (level.oneShot) {
        if (score <= 0) return 0;
        return score == 1 ? 3 : 1;
    }
    // On a par 4, 3 strokes give 3 stars, 4 give 2 and 5 give 1.
    if (score <= level.par - 1) return 3;
    return score == level.par ? 2 : 1;
}

void PrefToMap::UpdateScore() {
    if (!catalogue) return;
    for (const LevelEntry& level : catalogue->levels()) {
        const std::string key = PrefKeys::HoleScore(level.world, level.map, level.hole);
        if (!eng::PlayerPrefs::HasKey(key)) return;
        // A rating of 0 leaves the level uncompleted, but the walk goes on.
        if (const int stars = StarsFor(level, eng::PlayerPrefs::GetInt(key)))
            LevelMapsUI::CompleteLevel(level.number, stars);
    }
}

}  // namespace golf
