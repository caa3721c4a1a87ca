/*
 * Keeps the on state, its check mark and its group in step; clicks and setters all go through
 * Apply.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng::ui {

// Leaves the group so that it keeps no pointer to a destroyed toggle.
Toggle::~Toggle() { SetGroup(nullptr); }

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->Remove(this);
    group_ = group;
    if (group_) {
        group_->Add(this);
        if (isOn_) group_->TurnedOn(this);
    }
}

void Toggle::Apply(bool on, bool notify) {
    // The last toggle on in a strict group stays on: the request is turned back into on.
    if (!on && isOn_ && group_ && !group_->allowSwitchOff && !group_->AnyOtherOn(this)) on = true;
    bool changed = on != isOn_;
    isOn_ = on;
    if (graphic) graphic->CrossFadeAlpha(on ? 1.0f : 0.0f, 0);
    // isOn_ must be set by now: the group switches the others off through Apply, which refuses
    // unless it finds another toggle on.
    if (on && group_) group_->TurnedOn(this);
    if (changed && notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (graphic) graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0);
}

}  // namespace eng::ui
