#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::OnDisable() { pressed_ = false; }

void Selectable::LateUpdate() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic ? targetGraphic : GetComponent<Graphic>();
    if (!g) return;
    Vector4 c = state() == State::Disabled ? colors.disabled : state() == State::Pressed ? colors.pressed : colors.normal;
    g->tint = c * colors.colorMultiplier;
}

}  // namespace eng::ui
