#pragma once
// Toggles of which at most one is on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/core/Component.h"

namespace eng::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;

    bool allowSwitchOff = false;

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    void TurnedOn(Toggle* on);
    bool AnyOtherOn(const Toggle* t) const;
    std::vector<Toggle*> toggles_;
};

}  // namespace eng::ui
