/*
 * Hooks the card's button at start; category and item are read at the press, so later changes
 * count.
 */
#include "game/ui/InitCards.h"

#include "engine/ui/Button.h"
#include "game/ui/ItemBag.h"
#include "game/ui/UI.h"

namespace golf {

void InitCards::Start() {
    if (!BtnCard) return;
    BtnCard->onClick.Add(this, [this] {
        if (UI::instance) UI::instance->PlayAudioEffects();
        if (bag) bag->ChooseItem(CategoryCard, idCard);
    });
}

}  // namespace golf
