#pragma once
// The UI pass's one vertex stream: quads in screen pixels (any four corners, so rotated elements draw as
// they are), each with a shape, a colour and a picture, clipped by a scissor stack. A frame is recorded while it
// is built and drawn at End, in order, one call per change of picture, shape or clip. A frame recorded as the
// last one (the same calls and quads, up to float noise, no picture or glyph uploaded since) stands still: once
// it has for kSettleFrames frames it is drawn into a kept layer and the layer is composited from then on, so a
// HUD that stands still while the ball rolls costs a copy of its tiles instead of its shaders.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "app/render/ShaderProgram.h"
#include "app/render/TextureCache.h"
#include "app/ui_render/FontAtlas.h"
#include "app/ui_render/Shape.h"
#include "app/ui_render/UiLayer.h"

namespace golf::ui_render {

struct Quad {
    eng::Vector2 corners[4];  // lower-left, lower-right, upper-right, upper-left of the shape's own frame
    eng::Vector2 uv0{0, 0}, uv1{1, 1};
    eng::Vector4 color{1, 1, 1, 1};
    Shape shape = Shape::RoundedRect;
    float radius = 0;     // pixels
    float thickness = 0;  // pixels; 0 fills
    // A radial fill shows `fillAmount` of the sweep around `fillPivot` (pixels from the centre, in the quad's
    // own frame), starting at `fillStart` (radians, 0 = the quad's right, counter-clockwise positive) and
    // turning clockwise or not; a sweep of 0 shows everything.
    float fillSweep = 0;
    float fillAmount = 1;
    float fillStart = 0;
    bool fillClockwise = true;
    eng::Vector2 fillPivot{0, 0};
};

class Batch2D {
public:
    Batch2D();
    ~Batch2D();
    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;

    static constexpr int kSettleFrames = 2;

    // Glyphs packed and pictures uploaded while the frame is built are there by End; the uploads of `pictures`
    // (where the pictures drawn come from, or null) and of the font atlas tell a still frame from a changed one
    // whose quads are the same.
    void Begin(int width, int height, FontAtlas* fonts, const render::TextureCache* pictures);
    void Add(const Quad& quad, GLuint picture = 0);
    // Axis-aligned helper: x, y of the lower-left corner.
    void AddRect(eng::Vector2 min, eng::Vector2 size, const eng::Vector4& color, Shape shape = Shape::RoundedRect,
                 float radius = 0, float thickness = 0);
    void PushClip(eng::Vector2 min, eng::Vector2 size);  // pixels, origin bottom-left
    void PopClip();
    // Ends the frame's record: whether it stands still, and the layer drawn when it has for long enough.
    void End();
    // Draws the frame on the bound framebuffer: straight, or the kept layer unless `laid` says a stretch already
    // laid overlay() over the scene.
    void Present(bool laid = false);
    // The kept layer when this frame is composited from it, else null.
    const render::Overlay* overlay() const { return composited_ ? &layer_.overlay() : nullptr; }
    // Off: every frame is drawn straight, as the reference a composited frame must match; a kept layer stays
    // kept as long as the frames stand still.
    void SetCaching(bool on) { caching_ = on; }
    bool composited() const { return composited_; }  // the last frame is composited from the kept layer
    int drawCalls() const { return int(frame_.draws.size()); }
    int quads() const { return int(frame_.vertices.size() / 6); }

private:
    struct Vertex {
        float pos[2], uv[2], color[4], local[2], params[4], fill[4], pivot[2];  // pos, local, params, pivot: pixels
        // Equal but for float noise in pixels.
        bool StillAs(const Vertex& o) const;
    };
    struct ClipRect {
        int x, y, w, h;
        bool operator==(const ClipRect&) const = default;
    };
    struct Draw {
        int variant;
        GLuint picture;
        bool clipped;
        ClipRect clip;
        int first, count;  // vertices
        bool operator==(const Draw&) const = default;
    };
    struct Record {
        int width = 0, height = 0;
        std::vector<Vertex> vertices;
        std::vector<Draw> draws;
        uint64_t pictures = 0, glyphs = 0;  // upload generations at End
        bool StillAs(const Record& o) const;
    };
    static constexpr int kVariants = (int(Shape::Band) + 1) * 2;  // each shape with and without a radial fill
    // The draw the next quad of this shape and picture goes into: the open one when it matches.
    Draw& DrawFor(int variant, GLuint picture);
    void Replay();
    // Draws the frame into the layer; false when the driver cannot.
    bool Keep();
    // The program of one shape, fill or not; compiled when first drawn.
    render::ShaderProgram& Program(int variant);

    std::array<std::unique_ptr<render::ShaderProgram>, kVariants> programs_;
    GLuint vao_ = 0, vbo_ = 0;
    GLuint white_ = 0;
    GLuint picture_ = 0;  // of the last quad: glyphs and shapes draw with it bound, so they join its call
    FontAtlas* fonts_ = nullptr;
    const render::TextureCache* pictures_ = nullptr;
    std::vector<ClipRect> clips_;
    Record frame_, last_, kept_;  // kept_: the frame the layer was drawn from
    UiLayer layer_;
    int stillFrames_ = 0;      // frames recorded the same as the one before, in a row
    bool layerHolds_ = false;  // the layer holds the last frame
    bool caching_ = true, composited_ = false;
};

}  // namespace golf::ui_render
