/*
 * Goes through the catalogue's map order and stores the tablePar of each map's holes in
 * PlayerPrefs, overwriting earlier values, so the keys are written map by map.
 */
#include "game/profile/LevelParSettings.h"

#include "engine/store/PlayerPrefs.h"
#include "game/profile/LevelCatalogue.h"
#include "game/profile/PrefKeys.h"

namespace golf {

void LevelParSettings::SetParTable() {
    if (!catalogue) return;
    for (const std::string& map : catalogue->parTableOrder())
        for (const LevelEntry& e : catalogue->levels())
            if (e.world + std::to_string(e.map) == map)
                eng::PlayerPrefs::SetInt(PrefKeys::HolePar(e.world, e.map, e.hole), e.tablePar);
}

}  // namespace golf
