/*
 * Filters what the player types and hands the confirmed name on. NameWasChanged puts the filtered
 * text back into the field, and ChangeNamePressed reads that same field, so both judge it by
 * NameFilter::Accepted.
 */
#include "game/ui/EditNameWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/View.h"
#include "game/backend/BackendManager.h"
#include "game/profile/GolfInfo.h"
#include "game/ui/NameFilter.h"

namespace golf {

void EditNameWindow::OnEnable() {
    if (confirmButton) confirmButton->SetInteractable(false);
}

void EditNameWindow::NameWasChanged() {
    if (!nameInputField) return;
    std::string filtered = NameFilter::Filter(nameInputField->text());
    // Without notifying: putting the result back is not another edit.
    nameInputField->SetTextWithoutNotify(filtered);
    if (NameFilter::Accepted(filtered) && confirmButton) confirmButton->SetInteractable(true);
}

void EditNameWindow::ChangeNamePressed() {
    if (!nameInputField) return;
    const std::string name = nameInputField->text();
    // A refused name returns before anything is changed, and the popup stays open.
    if (!NameFilter::Accepted(name)) {
        eng::Log::Warning("EditNameWindow: name refused, 1 to 14 characters needed: \"" + name + "\"");
        return;
    }
    if (_firstName) _firstName->SetText(name);
    GolfInfo::SetUserName(name);
    // Without a backend manager the name is still shown and stored locally, and the popup closes.
    if (BackendManager::instance) BackendManager::instance->UpdateDisplayName(name, nullptr);
    if (popUpWindow) popUpWindow->Hide();
}

}  // namespace golf
