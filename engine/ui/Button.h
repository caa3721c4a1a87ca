#pragma once
// A pressable button: onClick fires on a click while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Multicast<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace eng::ui
