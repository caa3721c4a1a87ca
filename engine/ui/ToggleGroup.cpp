/*
 * Tracks member toggles by plain pointer and switches the rest off when one turns on. Toggles
 * register themselves through SetGroup.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng::ui {

ToggleGroup::~ToggleGroup() {
    // Clears group_ directly, since SetGroup would call Remove and change toggles_ during the
    // loop.
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

bool ToggleGroup::AnyOtherOn(const Toggle* t) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [t](Toggle* o) { return o != t && o->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    bool wasAllowed = allowSwitchOff;
    // Without this, Apply would refuse to turn off the last toggle.
    allowSwitchOff = true;
    for (Toggle* t : toggles_) t->SetIsOn(false);
    allowSwitchOff = wasAllowed;
}

void ToggleGroup::Add(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::TurnedOn(Toggle* on) {
    // Others notify their listeners even when the new one was set without notifying.
    for (Toggle* t : toggles_)
        if (t != on && t->isOn()) t->Apply(false, true);
}

}  // namespace eng::ui
