#pragma once
// Where a UI element lands on screen: its rectangle's four corners in pixels, turned by the z rotations of
// the element and of every element above it, each about its own pivot (layout itself ignores rotation).
#include <array>

#include "engine/math/Math.h"

namespace eng::ui {
class RectTransform;
}

namespace golf::ui_render {

struct ElementFrame {
    std::array<eng::Vector2, 4> corners;  // lower-left, lower-right, upper-right, upper-left before turning
    eng::Vector2 size() const;            // pixels along the element's own axes
    // A point given in pixels from the lower-left corner along the element's own axes.
    eng::Vector2 At(eng::Vector2 local) const;
    // A sub-rectangle in pixels from the lower-left corner.
    ElementFrame Sub(eng::Vector2 min, eng::Vector2 max) const;
};

ElementFrame FrameOf(const eng::ui::RectTransform& element);

}  // namespace golf::ui_render
