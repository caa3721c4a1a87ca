/*
 * Holds a clamped value and mirrors it in the anchors of the fill and handle. Pointer presses and
 * drags become a fraction of the track, then pass through SetNormalizedValue and Set, the same
 * path that code uses.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void Slider::Set(float v, bool notify) {
    // minValue may exceed maxValue, but std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, so a new range or direction shows after the next set;
    // listeners are called last and see the finished state.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) { FollowPointer(e.position); }

void Slider::FollowPointer(Vector2 screen) {
    if (!IsInteractable()) return;
    // The track is the handle's or the fill's parent, so the value is under the finger; else the slider itself.
    RectTransform* track = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    Rect r = track->screenRect();
    int a = axis();
    if (r.size[a] <= 0) return;
    // On a track from 200 to 600, a pointer at 300 gives 0.25, or 0.75 when reversed. Beyond the
    // ends it sticks to 0 or 1.
    float t = Clamp01((screen[a] - r.min[a]) / r.size[a]);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int a = axis();
    if (fillRect) {
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        fillRect->anchorMin[a] = reversed() ? 1 - t : 0;
        fillRect->anchorMax[a] = reversed() ? 1 : t;
    }
    if (handleRect) handleRect->anchorMin[a] = handleRect->anchorMax[a] = reversed() ? 1 - t : t;
}

}  // namespace eng::ui
