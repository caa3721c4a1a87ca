#pragma once
#include <algorithm>
#include <vector>

namespace golf::render {

// A box of pixels, origin bottom-left as GL counts them.
struct PixelRect {
    int x, y, width, height;
};

// The smallest box holding both; an empty box holds nothing.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// Two triangles over the box, x y pairs in pixels.
inline void AppendTriangles(const PixelRect& r, std::vector<float>& out) {
    float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.width), y1 = float(r.y + r.height);
    out.insert(out.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
}

}  // namespace golf::render
