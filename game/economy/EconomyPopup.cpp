/*
 * Fills a popup found by its name and shows it, so callers such as the daily calendar need no
 * pointer to it.
 */
#include "game/economy/EconomyPopup.h"

#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"

namespace golf {

bool ShowEconomyPopup(std::string_view name, const std::string& title, const std::string& message,
                      const std::string* picture) {
    eng::ui::Popup* popup = eng::ui::Popups::Get(name);
    if (!popup) return false;
    // The contents go in before Show, so the popup does not open with the previous caller's text.
    popup->SetLabels({title, message});
    if (picture) popup->SetImage(0, *picture);
    popup->Show();
    return true;
}

}  // namespace golf
