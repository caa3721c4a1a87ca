#pragma once
// The map screen's progress logic: which levels are open, the stars each button shows, the marker on the
// furthest open level, recording a finished level, and the one-time copy of the stored stars to the backend.
// Level n (from 2) is locked while level n - 1 has no star; level 1 never is. Stars only grow.
#include <vector>

#include "engine/core/Component.h"
#include "game/map/SettingsMapProgressManager.h"

namespace golf {

class MapLevelUI;

class LevelMapsUI : public eng::Component {
public:
    static constexpr const char* MarkerController = "JellyButtonIdle";

    static inline LevelMapsUI* _instance = nullptr;  // the map screen open now, if any
    static inline SettingsMapProgressManager _mapProgressManager;

    // Keeps the better of the stored and the new count (a count outside 0..3 is taken as its nearest bound) and
    // refreshes an open map. Works without a map screen, as the level scene and the score conversion call it.
    static void CompleteLevel(int number, int starsCount);
    static bool IsLevelLocked(int number);

    // The scene's level buttons by level number, ascending.
    std::vector<MapLevelUI*> GetMapLevels() const;
    MapLevelUI* GetLevel(int number) const;  // null when the map has no such button
    void UpdateMapLevels();
    void PlaceCharacterToLastUnlockedLevel();
    void TeleportToLevelInternal(int number);
    // Once per device, while signed in: one user-data entry per level up to the first without stars, then
    // "MaptoPF". Offline it leaves "MaptoPF" unset so a later map start tries again.
    void addtoBackend();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace golf
