#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging along the slider. The fill and
// handle rectangles follow the value through their anchors.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Multicast<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void FollowPointer(Vector2 screen);
    void UpdateVisuals();
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    int axis() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom ? 1 : 0; }
    float value_ = 0;
};

}  // namespace eng::ui
