/*
 * Raises onClick for a pointer click, unless the button isn't interactable.
 */
#include "engine/ui/Button.h"

namespace eng::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace eng::ui
