/*
 * Checks the mode, the saved mark and the popup in that order, so a missing popup does not use up
 * the tutorial.
 */
#include "game/play/tutorial/FirstHoleTut.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/match/MatchInfo.h"

namespace golf {

void FirstHoleTut::Start() {
    if (!MatchInfo::ItIsSingleplayer() || eng::PlayerPrefs::HasKey(ShownKey)) return;
    auto* popup = eng::ui::Popups::Get(PopUpOne);
    if (!popup) return;  // offered again next time
    // The check above tests only that the key exists, not its value.
    eng::PlayerPrefs::SetInt(ShownKey, 2);
    popup->Show();
}

}  // namespace golf
