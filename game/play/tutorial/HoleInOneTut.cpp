/*
 * Fills the popup with this notice's text and shows it, provided the mode fits and no mark is
 * saved.
 */
#include "game/play/tutorial/HoleInOneTut.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/match/MatchInfo.h"

namespace golf {

void HoleInOneTut::Start() {
    if (!MatchInfo::ItIsSingleplayer() || eng::PlayerPrefs::HasKey(ShownKey)) return;
    auto* popup = eng::ui::Popups::Get(PopUpOne);
    // Returns before the mark is written, so a later start tries again.
    if (!popup) return;
    popup->SetLabels({Title, Body});
    eng::PlayerPrefs::SetInt(ShownKey, 1);
    popup->Show();
}

}  // namespace golf
