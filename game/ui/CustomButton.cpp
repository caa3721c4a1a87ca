/*
 * Applies one state to the button, the text's opacity and isEnabled together; button and text may
 * each be null.
 */
#include "game/ui/CustomButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace golf {

void CustomButton::SetEnabled(bool state) {
    if (button) button->SetInteractable(state);
    if (textGroup) textGroup->alpha = state ? 1 : kDisabledTextAlpha;
    isEnabled = state;
}

}  // namespace golf
