/*
 * Works out a canvas's size, scale and drawing order by climbing to its root canvas, so nested
 * canvases share the root's units.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace eng::ui {

Canvas* Canvas::ParentCanvas() const {
    return parentCanvas_.Get([&]() -> Canvas* {
        // Starts at the parent, so a canvas on this same object is not found as its own parent.
        Transform* parent = transform().parent();
        return parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
    });
}

bool Canvas::isRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* up = c->ParentCanvas()) c = up;
    return c;
}

const Canvas* Canvas::rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }

Vector2 Canvas::screenSize() const {
    const Canvas* root = rootCanvas();
    if (root->screenSize_) return *root->screenSize_;
    return Screen::size();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    Vector2 screen = root->screenSize();
    Vector2 ref = root->referenceResolution;
    // Log2 needs positive ratios; an unset size falls back to a scale of 1.
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float m = Clamp01(root->matchWidthOrHeight);
    // A 3840x540 screen against 1920x1080 has ratios 2 and 0.5; at m = 0.5 their logs, 1 and -1,
    // average to 0, giving scale 1.
    float logScale = LerpFloat(std::log2(screen.x / ref.x), std::log2(screen.y / ref.y), m);
    return std::exp2(logScale);
}

Vector2 Canvas::size() const { return screenSize() / scaleFactor(); }

int Canvas::effectiveSortOrder() const {
    if (overrideSorting || isRootCanvas()) return sortOrder;
    // Climbs to the nearest canvas that overrides sorting, or else the root.
    return ParentCanvas()->effectiveSortOrder();
}

}  // namespace eng::ui
