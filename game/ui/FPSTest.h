#pragma once
// A debugging aid placed under a canvas: the smoothed frame time and rate in a grey band across the screen at
// y = 355 pixels from the top, and the loaded level's name in black at the left of a band at y = 655. Bands are
// 2 % of the screen height high, the font 4 %.
#include <string>

#include "engine/core/Component.h"

namespace eng::ui {
class Text;
}

namespace golf {

class FPSTest : public eng::Component {
public:
    static constexpr float kSmoothing = 0.1f;
    static constexpr float kRateTop = 355;
    static constexpr float kLevelTop = 655;

    static std::string RateText(float smoothedSeconds);
    float smoothedDeltaTime() const { return smoothed_; }

    void Start() override;
    void Update() override;

private:
    void Place(eng::ui::Text& text, float topPixels) const;
    float smoothed_ = 0;
    eng::ui::Text* rate_ = nullptr;
    eng::ui::Text* level_ = nullptr;
};

}  // namespace golf
