#pragma once
// An axis-aligned rectangle: lower-left corner and size, y up.
#include "engine/math/Math.h"

namespace eng::ui {

struct Rect {
    Vector2 min{0, 0};
    Vector2 size{0, 0};

    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Lower and left edges inside, upper and right edges outside, so that touching rectangles share no point.
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace eng::ui
