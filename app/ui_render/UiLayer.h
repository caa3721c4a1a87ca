#pragma once
// The UI kept as a picture: a window-sized RGBA8 texture the UI is drawn into once, over transparent black, and
// composited onto the window every frame while the UI stands still. The UI's own blending (colour by source
// alpha, alpha by one) leaves premultiplied colour over transparent black, so the composite blends with
// (ONE, ONE_MINUS_SRC_ALPHA) and equals drawing the quads straight onto the window, up to 8-bit rounding.
// Only the screen tiles some quad covers are composited: the rest of the layer is transparent anyway.
#include <vector>

#include <epoxy/gl.h>

#include "app/render/Overlay.h"
#include "app/render/RectMesh.h"
#include "app/render/ShaderProgram.h"

namespace golf::ui_render {

class UiLayer {
public:
    static constexpr int kTile = 32;  // pixels

    UiLayer();
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    // Binds the layer, cleared to transparent and with no tile covered, for a window of that size; false when
    // the driver cannot draw there (the caller then draws straight).
    bool Begin(int width, int height);
    // Marks the tiles under a box of pixels (origin bottom-left) as covered.
    void Cover(float x0, float y0, float x1, float y1);
    // Turns the covered tiles into the rectangles Composite draws; the caller binds its framebuffer again.
    void End();
    // Blends the layer over the covered tiles of the bound framebuffer.
    void Composite();
    // The layer for a stretch to lay over the scene instead (valid from End to the next Begin).
    const render::Overlay& overlay() const { return overlay_; }
    // Frees the texture (a window of another size makes a new one).
    void Release();

private:
    // Rectangles of tiles covered or not, together tiling the window.
    std::vector<render::PixelRect> Runs(bool covered) const;

    render::ShaderProgram program_;
    GLuint framebuffer_ = 0, texture_ = 0;
    render::RectMesh rects_;  // the covered tiles
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<bool> covered_;  // rows of tiles from the bottom
    GLsizei vertices_ = 0;       // of the rectangles over the covered tiles, two triangles each
    render::Overlay overlay_;
};

}  // namespace golf::ui_render
