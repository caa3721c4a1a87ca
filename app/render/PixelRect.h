#pragma once
#include <vector>

namespace golf::render {

// A box of pixels, origin bottom-left as GL counts them.
struct PixelRect {
    int x, y, width, height;
};

// Two triangles over the box, x y pairs in pixels.
inline void AppendTriangles(const PixelRect& r, std::vector<float>& out) {
    float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.width), y1 = float(r.y + r.height);
    out.insert(out.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
}

}  // namespace golf::render
