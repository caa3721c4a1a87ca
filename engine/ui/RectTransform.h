#pragma once
// Layout rectangle of a UI element, relative to its parent's rectangle, as in the phone engines:
// the anchors pick a sub-rectangle of the parent (fractions 0..1), the pivot is the element's own origin as a
// fraction of its size, anchoredPosition moves the pivot away from the anchor point, and sizeDelta is the size
// beyond the anchors' span. With equal anchors sizeDelta is just the size.
//
// Coordinates: canvas units (the reference canvas, 1920x1080 by default) for layout; screen pixels for the
// pointer, both with the origin at the bottom-left and y up. The object's Transform localScale (x, y) scales the
// element about its pivot, and its children with it; rotation is not part of hit testing.
#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace eng::ui {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Edges as distances from the anchor corners (lower-left, upper-right), for stretched elements.
    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2{1, 1} - pivot); }
    void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);
    // Sets sizeDelta so that the element has this size in its own units, whatever its anchors.
    void SetSize(Vector2 size);

    Rect rect() const;                       // own units, the pivot at the origin
    Rect canvasRect() const;                 // canvas units, origin at the canvas' lower-left corner
    Rect screenRect() const;                 // pixels
    Vector2 canvasScale() const;             // canvas units per own unit: every local scale up to the canvas
    Vector2 screenPosition() const;          // the pivot, in pixels
    void SetScreenPosition(Vector2 pixels);  // moves anchoredPosition so that the pivot lands there
    bool ContainsScreenPoint(Vector2 pixels) const { return screenRect().Contains(pixels); }
    // A screen point in this element's own units (the pivot at the origin, as rect()); false when it has no area.
    bool ScreenToLocal(Vector2 pixels, Vector2& local) const;
    Vector2 LocalToScreen(Vector2 local) const;

    RectTransform* parentRect() const;
    Canvas* canvas() const;      // nearest canvas on this object or above
    Canvas* rootCanvas() const;  // outermost
    float screenScale() const;   // pixels per canvas unit of the root canvas, 1 without one

    static RectTransform* Of(const GameObject& object);

private:
    struct Mapping {
        Vector2 origin{0, 0};
        Vector2 scale{1, 1};
        Vector2 Apply(Vector2 local) const { return origin + local * scale; }
    };
    Mapping ToCanvas() const;
    bool IsRootCanvas() const;
    Vector2 PivotInParent(const Rect& parent) const;
    Vector2 LocalScale() const;

    StructureCache<RectTransform*> parentRect_;
    StructureCache<Canvas*> canvas_;
    StructureCache<bool> isRootCanvas_;
};

}  // namespace eng::ui
