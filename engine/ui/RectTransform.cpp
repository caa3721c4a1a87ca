/*
 * Converts between anchored layout values, canvas units and screen pixels. A rectangle's size is
 * found by asking its parents up to the root canvas; ToCanvas follows the same chain to combine
 * offsets and scales, and the screen functions then apply the root canvas's scale factor. Local
 * coordinates have the pivot at their origin, except on a root canvas, whose rectangle starts at
 * (0, 0).
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {

RectTransform* RectTransform::Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // With fully stretched anchors, offsets (10, 10) and (-10, -10) give a sizeDelta of (-20,
    // -20), an inset of 10 on each side.
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 span{0, 0};
    if (RectTransform* parent = parentRect(); parent && !IsRootCanvas())
        span = parent->rect().size * (anchorMax - anchorMin);
    // Inverse of rect: a width of 300 in a 400 wide parent with anchors 0 to 1 needs a sizeDelta
    // of -100.
    sizeDelta = size - span;
}

RectTransform* RectTransform::parentRect() const {
    return parentRect_.Get([&] {
        Transform* parent = transform().parent();
        return parent ? Of(parent->gameObject()) : nullptr;
    });
}

Canvas* RectTransform::canvas() const {
    return canvas_.Get([&] { return gameObject().GetComponentInParent<Canvas>(); });
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas() : nullptr;
}

float RectTransform::screenScale() const {
    Canvas* root = rootCanvas();
    return root ? root->scaleFactor() : 1.0f;
}

bool RectTransform::IsRootCanvas() const {
    return isRootCanvas_.Get([&] {
        Canvas* own = GetComponent<Canvas>();
        return own && own->isRootCanvas();
    });
}

Vector2 RectTransform::LocalScale() const {
    const Vector3& s = transform().localScale();
    return {s.x, s.y};
}

Vector2 RectTransform::PivotInParent(const Rect& parent) const {
    // The anchors are fractions of the parent's rectangle; when they coincide, lo equals hi and
    // the pivot adds nothing.
    Vector2 lo = parent.min + parent.size * anchorMin;
    Vector2 hi = parent.min + parent.size * anchorMax;
    return lo + (hi - lo) * pivot + anchoredPosition;
}

Rect RectTransform::rect() const {
    if (IsRootCanvas()) return {{0, 0}, canvas()->size()};
    Vector2 size = sizeDelta;
    if (RectTransform* parent = parentRect()) size += parent->rect().size * (anchorMax - anchorMin);
    return {-size * pivot, size};
}

RectTransform::Mapping RectTransform::ToCanvas() const {
    if (IsRootCanvas()) return {};
    RectTransform* parent = parentRect();
    if (!parent) return {anchoredPosition, LocalScale()};
    // The parent's mapping already holds its ancestors' scales, so only this object's offset and
    // scale are added.
    Mapping up = parent->ToCanvas();
    return {up.Apply(PivotInParent(parent->rect())), up.scale * LocalScale()};
}

Rect RectTransform::canvasRect() const {
    Rect local = rect();
    Mapping m = ToCanvas();
    Vector2 a = m.Apply(local.min), b = m.Apply(local.max());
    Vector2 lo = glm::min(a, b), hi = glm::max(a, b);  // a negative scale mirrors
    return {lo, hi - lo};
}

Rect RectTransform::screenRect() const {
    Rect r = canvasRect();
    float s = screenScale();
    return {r.min * s, r.size * s};
}

Vector2 RectTransform::canvasScale() const { return ToCanvas().scale; }

bool RectTransform::ScreenToLocal(Vector2 pixels, Vector2& local) const {
    Mapping m = ToCanvas();
    // A zero scale cannot be inverted, so the call fails and leaves local untouched.
    if (m.scale.x == 0 || m.scale.y == 0) return false;
    local = (pixels / screenScale() - m.origin) / m.scale;
    return true;
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const { return ToCanvas().Apply(local) * screenScale(); }

Vector2 RectTransform::screenPosition() const { return ToCanvas().origin * screenScale(); }

void RectTransform::SetScreenPosition(Vector2 pixels) {
    if (IsRootCanvas()) return;
    Vector2 target = pixels / screenScale();
    RectTransform* parent = parentRect();
    if (!parent) {
        anchoredPosition = target;
        return;
    }
    Mapping up = parent->ToCanvas();
    if (up.scale.x == 0 || up.scale.y == 0) return;  // a collapsed parent has no point to land on
    Vector2 inParent = (target - up.origin) / up.scale;
    // Shifts by the gap between the target and the current pivot point, leaving anchors and size
    // as they were.
    anchoredPosition += inParent - PivotInParent(parent->rect());
}

}  // namespace eng::ui
