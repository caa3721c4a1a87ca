/*
 * Enabling starts a coroutine that shows the arrows in list order, and disabling hides them all.
 */
#include "game/ui/AnimateArrows.h"

#include "engine/core/GameObject.h"

namespace golf {

void AnimateArrows::OnEnable() { StartCoroutine(ShowInTurn()); }

eng::Coroutine AnimateArrows::ShowInTurn() {
    for (size_t i = 0; i < Arrows.size(); ++i) {
        // A null entry still takes its half second.
        if (i > 0) co_await eng::Wait(kStep);
        if (Arrows[i]) Arrows[i]->SetActive(true);
    }
}

void AnimateArrows::OnDisable() {
    for (eng::GameObject* arrow : Arrows)
        if (arrow) arrow->SetActive(false);
}

}  // namespace golf
