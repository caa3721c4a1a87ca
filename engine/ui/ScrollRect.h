#pragma once
// A scrolling list: dragging or the mouse wheel moves the content inside the viewport. Normalized positions run
// 0..1: horizontal 0 shows the left edge of the content, vertical 1 shows its top. Clamped movement keeps the
// content covering the viewport (content smaller than the viewport sits at its top-left). No inertia: the
// content stops when the finger lifts.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // this object's rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 20;  // canvas units per wheel step
    Multicast<Vector2> onValueChanged;

    float horizontalNormalizedPosition() const { return Normalized(0); }
    float verticalNormalizedPosition() const { return Normalized(1); }
    Vector2 normalizedPosition() const { return {Normalized(0), Normalized(1)}; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    void SetNormalizedPosition(Vector2 v);
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    RectTransform* View() const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float v, bool notify = true);
    void MoveContent(Vector2 canvasDelta);  // canvas units
    void Clamp();
    void NotifyIfMoved(Vector2 before);
    bool dragging_ = false;
};

}  // namespace eng::ui
