/*
 * Deletes the saved launch key on waking, but only when the developer setting asks for it.
 */
#include "game/profile/DevPrefsReset.h"

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/profile/EPrefs.h"
#include "game/profile/MGConst.h"
#include "game/profile/PrefKeys.h"

namespace golf {

void DevPrefsReset::Awake() {
    if (!EPrefs::GetBool(MGConst::ResetInit)) return;
    eng::Log::Info("!!!Deleteing the pref!!!");
    eng::PlayerPrefs::DeleteKey(PrefKeys::LaunchInt);
    // Comes after the delete so that the flush includes it.
    eng::PlayerPrefs::Flush();
}

}  // namespace golf
