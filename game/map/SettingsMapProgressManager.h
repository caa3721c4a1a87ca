#pragma once
// Map stars in the settings store, one "Level.{0:000}.StarsCount" key per level.
#include <string>

#include "game/map/IMapProgressManager.h"

namespace golf {

class SettingsMapProgressManager : public IMapProgressManager {
public:
    static std::string GetLevelKey(int number);

    int LoadLevelStarsCount(int level) const override;
    // Logs the key ("... is the level key") before storing.
    void SaveLevelStarsCount(int level, int starsCount) override;
    void ClearLevelProgress(int level) override;
};

}  // namespace golf
