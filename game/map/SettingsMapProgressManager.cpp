/*
 * Keeps the star count of a level as an integer in PlayerPrefs, with loading, saving and clearing
 * all going through GetLevelKey so that they agree on the key.
 */
#include "game/map/SettingsMapProgressManager.h"

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/profile/PrefKeys.h"

namespace golf {

std::string SettingsMapProgressManager::GetLevelKey(int number) { return PrefKeys::LevelStarsCount(number); }

int SettingsMapProgressManager::LoadLevelStarsCount(int level) const {
    // A level without a key loads as 0, the same as one saved with 0 stars.
    return eng::PlayerPrefs::GetInt(GetLevelKey(level), 0);
}

void SettingsMapProgressManager::SaveLevelStarsCount(int level, int starsCount) {
    const std::string key = GetLevelKey(level);
    eng::Log::Info(key + " is the level key");
    eng::PlayerPrefs::SetInt(key, starsCount);
}

void SettingsMapProgressManager::ClearLevelProgress(int level) { eng::PlayerPrefs::DeleteKey(GetLevelKey(level)); }

}  // namespace golf
