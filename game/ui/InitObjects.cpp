/*
 * Hooks the category button at start; the press reads the bag and CatObj as they are then.
 */
#include "game/ui/InitObjects.h"

#include "engine/ui/Button.h"
#include "game/ui/ItemBag.h"
#include "game/ui/UI.h"

namespace golf {

void InitObjects::Start() {
    if (!BtnCat) return;
    BtnCat->onClick.Add(this, [this] {
        if (UI::instance) UI::instance->PlayAudioEffects();
        if (bag) bag->ShowCategory(CatObj);
    });
}

}  // namespace golf
