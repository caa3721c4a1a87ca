#pragma once

namespace golf::render {

// A box of pixels, origin bottom-left as GL counts them.
struct PixelRect {
    int x, y, width, height;
};

}  // namespace golf::render
