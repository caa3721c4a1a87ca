#pragma once
// A window-sized picture with premultiplied alpha laid over the stretched scene in the stretch's own pass: where
// it covers, the stretch reads it too and puts the sum on the window, which costs one texture read instead of a
// blended pass of its own. `covered` and `uncovered` tile the window between them.
#include <vector>

#include <epoxy/gl.h>

#include "app/render/PixelRect.h"

namespace golf::render {

struct Overlay {
    GLuint texture = 0;
    std::vector<PixelRect> covered, uncovered;
};

}  // namespace golf::render
