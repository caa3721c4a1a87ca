#pragma once
// The UI pass's one vertex stream: quads in screen pixels (any four corners, so rotated elements draw as
// they are), each with a shape, a colour and a picture, drawn in order with one call per change of picture or
// shape and clipped by a scissor stack.
#include <array>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "app/render/ShaderProgram.h"
#include "app/ui_render/FontAtlas.h"
#include "app/ui_render/Shape.h"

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

    // Glyphs packed while the frame is built are uploaded before each draw call.
    void Begin(int width, int height, FontAtlas* fonts);
    void Add(const Quad& quad, GLuint picture = 0);
    // Axis-aligned helper: x, y of the lower-left corner.
    void AddRect(eng::Vector2 min, eng::Vector2 size, const eng::Vector4& color, Shape shape = Shape::RoundedRect,
                 float radius = 0, float thickness = 0);
    void PushClip(eng::Vector2 min, eng::Vector2 size);  // pixels, origin bottom-left
    void PopClip();
    void End();
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }

private:
    struct Vertex {
        float pos[2], uv[2], color[4], local[2], params[4], fill[4], pivot[2];
    };
    struct ClipRect {
        int x, y, w, h;
    };
    static constexpr int kVariants = (int(Shape::Band) + 1) * 2;  // each shape with and without a radial fill
    void Flush();
    void ApplyClip();
    // The program of one shape, fill or not; compiled when first drawn.
    render::ShaderProgram& Program(int variant);

    std::array<std::unique_ptr<render::ShaderProgram>, kVariants> programs_;
    int variant_ = 0;
    GLuint vao_ = 0, vbo_ = 0;
    GLuint white_ = 0;
    GLuint picture_ = 0;
    FontAtlas* fonts_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<ClipRect> clips_;
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0, quads_ = 0;
};

}  // namespace golf::ui_render
