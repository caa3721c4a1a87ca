#pragma once
// An offscreen colour and depth buffer of one fixed size: a contact sheet tile is drawn here at the same size
// whatever the window, then read back.
#include <epoxy/gl.h>

#include "app/art/Image.h"

namespace golf::courses {

class TileTarget {
public:
    // Throws when the driver cannot make the framebuffer.
    TileTarget(int width, int height);
    ~TileTarget();
    TileTarget(const TileTarget&) = delete;
    TileTarget& operator=(const TileTarget&) = delete;

    void Bind();
    // The tile as drawn since Bind().
    art::Image Read() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();

    int width_, height_;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace golf::courses
