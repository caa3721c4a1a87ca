/*
 * Writes Par into the loaded level once, when ParOverride is set; without a level it only warns.
 */
#include "game/ui/SettingsOverride.h"

#include "engine/core/Log.h"
#include "game/play/level/Level.h"

namespace golf {

void SettingsOverride::Awake() {
    if (!ParOverride) return;
    if (!Level::Instance) return eng::Log::Warning("SettingsOverride: no level loaded, par left as it is");
    Level::Instance->par = Par;
}

}  // namespace golf
