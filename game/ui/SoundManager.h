#pragma once
// The sound slider (values 0 and 1): it shows "sound_on" from the start, and moving it sets the master volume
// at once (0.15 at 1, else 0) and stores the position.
#include "engine/core/Component.h"

namespace eng::ui {
class Slider;
}

namespace golf {

class SoundManager : public eng::Component {
public:
    static constexpr float kVolumeOn = 0.15f;

    eng::ui::Slider* m_soundSlider = nullptr;  // found on the same object at start

    void SwitchSound();

    void Start() override;
};

}  // namespace golf
