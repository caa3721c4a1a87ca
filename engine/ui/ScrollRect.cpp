/*
 * Slides the content rectangle behind the viewport. The normalized position is not stored but
 * measured from both canvas rectangles on each read, so moves made by other code count too. Drag,
 * wheel and the setters all shift the content through MoveContent; the drag and wheel handlers
 * then clamp and raise onValueChanged at most once.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

RectTransform* ScrollRect::View() const { return viewport ? viewport : GetComponent<RectTransform>(); }

// Content 1000 wide in a 400 wide view hides 600; with its left edge 150 left of the view's, the
// result is 150 / 600 = 0.25. Content that fits leaves nothing to divide by, so it reads as 0 or
// 1.
float ScrollRect::Normalized(int axis) const {
    RectTransform* view = View();
    if (!content || !view) return 0;
    Rect v = view->canvasRect(), c = content->canvasRect();
    float hidden = c.size[axis] - v.size[axis];
    if (hidden <= 1e-4f) return v.min[axis] > c.min[axis] ? 1.0f : 0.0f;
    return (v.min[axis] - c.min[axis]) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value, bool notify) {
    RectTransform* view = View();
    if (!content || !view) return;
    if (movementType == MovementType::Clamped) value = Clamp01(value);
    Rect v = view->canvasRect(), c = content->canvasRect();
    float hidden = c.size[axis] - v.size[axis];
    Vector2 delta{0, 0};
    if (hidden > 0) {
        // With v.min at 100, 600 hidden and value 0.25, the content's lower edge belongs at 100 -
        // 150 = -50; delta is the way there.
        delta[axis] = (v.min[axis] - value * hidden) - c.min[axis];
    } else {
        // Content that fits: left edge on the left edge, top on the top.
        delta[axis] = axis == 0 ? v.min[0] - c.min[0] : v.max()[1] - c.max()[1];
    }
    Vector2 before = normalizedPosition();
    MoveContent(delta);
    if (notify) NotifyIfMoved(before);
}

void ScrollRect::NotifyIfMoved(Vector2 before) {
    if (normalizedPosition() != before) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalized(0, v.x);
    SetNormalized(1, v.y);
}

// anchoredPosition is in the parent's units: a canvas delta of 30 under a parent scale of 2 adds
// 15. An axis scaled to zero is skipped to avoid the division. content must not be null.
void ScrollRect::MoveContent(Vector2 canvasDelta) {
    RectTransform* parent = content->parentRect();
    Vector2 scale = parent ? parent->canvasScale() : Vector2{1, 1};
    if (scale.x != 0) content->anchoredPosition.x += canvasDelta.x / scale.x;
    if (scale.y != 0) content->anchoredPosition.y += canvasDelta.y / scale.y;
}

void ScrollRect::Clamp() {
    if (movementType != MovementType::Clamped) return;
    // Writing the measured position back pulls it into 0..1. It stays silent because the handlers
    // compare before and after themselves.
    if (horizontal) SetNormalized(0, Normalized(0), false);
    if (vertical) SetNormalized(1, Normalized(1), false);
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!content) return;
    Vector2 before = normalizedPosition();
    float pixelsPerUnit = content->screenScale();
    Vector2 d = e.delta / pixelsPerUnit;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    MoveContent(d);
    Clamp();
    NotifyIfMoved(before);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vector2 before = normalizedPosition();
    // Wheel up shows what lies above: the content moves down.
    Vector2 d{horizontal ? e.scrollDelta.x * scrollSensitivity : 0,
              vertical ? -e.scrollDelta.y * scrollSensitivity : 0};
    MoveContent(d);
    Clamp();
    NotifyIfMoved(before);
}

}  // namespace eng::ui
