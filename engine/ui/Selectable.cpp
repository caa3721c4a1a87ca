/*
 * Keeps the pressed flag of a control and derives its state on demand from that flag and
 * IsInteractable. LateUpdate polls the state and rewrites the tint, so changes to flags, groups or
 * colours show without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() &&
           CanvasGroup::InteractableIn(groups_.Get([&] { return CanvasGroup::ChainAt(gameObject()); }));
}

Selectable::State Selectable::state() const {
    // Disabled wins over a held press; pressed_ survives, so the control shows Pressed again if
    // interaction returns before release.
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

// A release may not arrive while disabled, so the press is dropped here.
void Selectable::OnDisable() { pressed_ = false; }

void Selectable::LateUpdate() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic ? targetGraphic : ownGraphic_.Get([&] { return GetComponent<Graphic>(); });
    if (!g) return;
    const State s = state();
    Vector4 c = s == State::Disabled ? colors.disabled : s == State::Pressed ? colors.pressed : colors.normal;
    g->tint = c * colors.colorMultiplier;
}

}  // namespace eng::ui
