#pragma once
// An on/off control. A click flips it while interactable; its graphic (the check mark) shows while it is on.
// In a group, turning one on turns the others off, and the last one on cannot be turned off unless the group
// allows it.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    Graphic* graphic = nullptr;
    Multicast<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace eng::ui
