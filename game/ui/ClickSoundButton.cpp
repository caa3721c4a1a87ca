#include "game/ui/ClickSoundButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UI.h"

namespace golf {

void ClickSoundButton::Start() {
    Btn = gameObject().GetComponent<eng::ui::Button>();
    if (!Btn) return;
    // The menu's UI is looked up at each click: it may be made after this button.
    Btn->onClick.Add(this, [] {
        if (UI::instance) UI::instance->PlayAudioEffects();
    });
}

}  // namespace golf
