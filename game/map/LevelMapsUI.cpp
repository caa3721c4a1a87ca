/*
 * Connects the stored star counts with the level buttons of the map. Start refreshes the buttons
 * before placing the marker, because the placing reads the IsLocked values that the refresh sets,
 * and then tries the copy to the backend. CompleteLevel and IsLevelLocked are static and use the
 * shared progress manager, so a result can be recorded with no map open.
 */
#include "game/map/LevelMapsUI.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/PlayerPrefs.h"
#include "game/backend/BackendManager.h"
#include "game/map/MapLevelUI.h"
#include "game/profile/PrefKeys.h"

namespace golf {

void LevelMapsUI::Awake() { _instance = this; }

void LevelMapsUI::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void LevelMapsUI::Start() {
    UpdateMapLevels();
    PlaceCharacterToLastUnlockedLevel();
    addtoBackend();
}

void LevelMapsUI::CompleteLevel(int number, int starsCount) {
    eng::Log::Info(" The level number is and the star count is " + eng::Format::Plain(starsCount));
    if (number < 1) return eng::Log::Warning("LevelMapsUI: no level " + eng::Format::Plain(number) + " to complete");
    const int stars = std::clamp(starsCount, 0, 3);
    // With 2 stars stored, a result of 1 or 2 writes nothing and 3 replaces it. A first result of
    // 0 is not written either, so the next level stays locked. Saving comes before the refresh so
    // that the refresh already sees the new star.
    if (stars > _mapProgressManager.LoadLevelStarsCount(number)) _mapProgressManager.SaveLevelStarsCount(number, stars);
    if (_instance) _instance->UpdateMapLevels();
}

// Looks back one level only: a star on level 4 opens level 5 even if level 3 has none.
bool LevelMapsUI::IsLevelLocked(int number) {
    return number >= 2 && _mapProgressManager.LoadLevelStarsCount(number - 1) == 0;
}

std::vector<MapLevelUI*> LevelMapsUI::GetMapLevels() const {
    std::vector<MapLevelUI*> levels = world().FindObjectsOfType<MapLevelUI>(true);
    // The sort is stable, so buttons sharing a number keep the order in which the world returned
    // them.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const MapLevelUI* a, const MapLevelUI* b) { return a->levelNumber < b->levelNumber; });
    return levels;
}

MapLevelUI* LevelMapsUI::GetLevel(int number) const {
    for (MapLevelUI* level : world().FindObjectsOfType<MapLevelUI>(true))
        if (level->levelNumber == number) return level;
    return nullptr;
}

void LevelMapsUI::UpdateMapLevels() {
    for (MapLevelUI* level : GetMapLevels())
        level->UpdateState(_mapProgressManager.LoadLevelStarsCount(level->levelNumber),
                           IsLevelLocked(level->levelNumber));
}

// Stars on levels 1 and 2 open levels 1 to 3, so the marker goes to 3. A furthest of 0 means no
// open button was found, and no marker is placed.
void LevelMapsUI::PlaceCharacterToLastUnlockedLevel() {
    int furthest = 0;
    for (const MapLevelUI* level : GetMapLevels())
        if (!level->IsLocked) furthest = std::max(furthest, level->levelNumber);
    if (furthest > 0) TeleportToLevelInternal(furthest);
}

void LevelMapsUI::TeleportToLevelInternal(int number) {
    eng::Log::Info("The button number is " + eng::Format::Plain(number));
    MapLevelUI* level = GetLevel(number);
    if (!level) return;
    auto* animator = level->GetComponent<eng::Animator>();
    // An animator already on the button is reused, so marking the same button again does not add a
    // second one.
    if (!animator) animator = &level->gameObject().AddComponent<eng::Animator>();
    animator->SetController(MarkerController);
}

void LevelMapsUI::addtoBackend() {
    if (eng::PlayerPrefs::HasKey(PrefKeys::MaptoPF)) return;
    BackendManager* backend = BackendManager::instance;
    if (!backend || !backend->IsClientLoggedIn()) return;
    for (const MapLevelUI* level : GetMapLevels()) {
        const int stars = _mapProgressManager.LoadLevelStarsCount(level->levelNumber);
        // Stopping here relies on the ascending order of GetMapLevels: with stars 3, 2, 0 on
        // levels 1 to 3, entries are sent for levels 1 and 2.
        if (stars == 0) break;
        backend->UpdateUserData(
            SettingsMapProgressManager::GetLevelKey(level->levelNumber), eng::Format::Plain(stars),
            [] { eng::Log::Info("Successfully updated user data"); },
            [](const std::string& error) { eng::Log::Error("Got error updating user data: " + error); });
    }
    eng::PlayerPrefs::SetInt(PrefKeys::MaptoPF, 1);
}

}  // namespace golf
