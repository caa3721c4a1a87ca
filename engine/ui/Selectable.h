#pragma once
// Base of the controls the player presses: interactable flag (and the canvas groups' say), pressed state and the
// colour transition that tints the target graphic per state.
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {

class Graphic;

struct ColorBlock {
    Vector4 normal{1, 1, 1, 1};
    Vector4 pressed{0.78f, 0.78f, 0.78f, 1};
    Vector4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Graphic* targetGraphic = nullptr;  // the graphic on this object when not set

    void SetInteractable(bool value) { interactable = value; }
    // Its own flag and every canvas group above it allow interaction, and it is active and enabled.
    bool IsInteractable() const;
    State state() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    bool pressed_ = false;

private:
    StructureCache<CanvasGroup::Chain> groups_;
    StructureCache<Graphic*> ownGraphic_;
};

}  // namespace eng::ui
