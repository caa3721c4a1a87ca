#pragma once
// How the live view moves from one virtual camera to the next.
namespace eng {

struct CameraBlend {
    enum class Style { Cut, Linear, EaseInOut };
    Style style = Style::EaseInOut;
    float time = 0.5f;  // seconds

    bool IsCut() const { return style == Style::Cut || time <= 0; }
    // Weight of the incoming camera after `elapsed` seconds of the blend, 0 … 1.
    float Weight(float elapsed) const;
};

}  // namespace eng
