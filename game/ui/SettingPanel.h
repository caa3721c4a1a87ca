#pragma once
// The settings panel's four toggles over stored settings: read each time the panel is enabled, written at each
// change, nothing cached. The sound toggle only stores "SoundFX"; the master volume follows it at the next
// sign-in. Kids mode is one way: once on, the toggle snaps back on.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng::ui {
class Toggle;
}

namespace golf {

class SettingPanel : public eng::Component {
public:
    eng::ui::Toggle* cameraToggle = nullptr;
    eng::ui::Toggle* soundToggle = nullptr;
    eng::ui::Toggle* eliminationToggle = nullptr;
    eng::ui::Toggle* kidsToggle = nullptr;
    // Raised when kids mode is turned on, for the ad-mediation service: the user is age-restricted and must
    // not have data sold.
    eng::Event onKidsMode;

    void SwitchSound();
    void SwitchCamera();
    void SwitchElimination();
    void SwitchKid();

    void OnEnable() override;
};

}  // namespace golf
