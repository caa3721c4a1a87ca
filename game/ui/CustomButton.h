#pragma once
// A button that looks disabled: not interactable and its text at half opacity.
#include "engine/core/Component.h"

namespace eng::ui {
class Button;
class CanvasGroup;
}  // namespace eng::ui

namespace golf {

class CustomButton : public eng::Component {
public:
    static constexpr float kDisabledTextAlpha = 0.5f;

    bool isEnabled = true;
    eng::ui::Button* button = nullptr;
    eng::ui::CanvasGroup* textGroup = nullptr;

    void SetEnabled(bool state);

    void Awake() override { SetEnabled(isEnabled); }
};

}  // namespace golf
