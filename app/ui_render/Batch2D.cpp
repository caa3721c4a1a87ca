/*
 * Collects a frame's 2D quads, joins neighbours with equal state into draws and renders them with
 * OpenGL. The order is Begin, then the Add and clip calls, then End, then Present, with a GL
 * context current from construction to destruction. End compares the frame's record with an
 * earlier one; once enough frames in a row have stayed still, Keep draws the batch into an
 * offscreen layer. Present then composites that layer instead of replaying every quad, until
 * something changes. Quads paint over each other in the order they were added.
 */
#include "app/ui_render/Batch2D.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace golf::ui_render {

namespace {
// Positions arrive in pixels from the bottom left and are mapped to clip space: on a screen 200
// pixels wide, x = 50 becomes -0.5. The flat outputs hold values that are the same at all vertices
// of a quad, so they need no interpolation.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aParams;
layout(location = 5) in vec4 aFill;
layout(location = 6) in vec2 aPivot;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vParams;
flat out vec4 vFill;
flat out vec2 vPivot;
void main() {
    vUv = aUv; vColor = aColor; vLocal = aLocal; vParams = aParams; vFill = aFill; vPivot = aPivot;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// vLocal: pixels from the quad's centre in its own frame; vParams: hs width, hs height, radius or
// thickness packed with the shape (shape * 4096 + thickness), corner radius. Compiled once per shape and
// for radial fills or not (SHAPE, RADIAL): a software renderer runs every branch of a shader for every pixel,
// so one program for all shapes would pay for the star's loop on every glyph.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vParams;
flat in vec4 vFill;  // amount, start angle, +1 counter-clockwise or -1 clockwise, sweep (0: no radial fill)
flat in vec2 vPivot;
uniform sampler2D uFont;
uniform sampler2D uPicture;
out vec4 oColor;
float box(vec2 p, vec2 b, float r) {
    r = min(r, min(b.x, b.y));
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
float triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    vec2 e0 = b - a, e1 = c - b, e2 = a - c, v0 = p - a, v1 = p - b, v2 = p - c;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                     vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
float star(vec2 p, float r) {
    const float k = 0.3819660;  // inner radius share of a regular five-pointed star
    float best = 1e9;
    float inside = 0.0;
    for (int i = 0; i < 5; ++i) {
        float a0 = 1.5707963 + float(i) * 1.2566371;
        float a1 = a0 + 0.6283185;
        float a2 = a0 + 1.2566371;
        vec2 o = r * vec2(cos(a0), sin(a0));
        vec2 m = r * k * vec2(cos(a1), sin(a1));
        vec2 n = r * vec2(cos(a2), sin(a2));
        best = min(best, min(segment(p, o, m), segment(p, m, n)));
        // Inside when within the inner pentagon or one of the points' triangles.
        if (triangle(p, vec2(0.0), o, m) <= 0.0 || triangle(p, vec2(0.0), m, n) <= 0.0) inside = 1.0;
    }
    return inside > 0.5 ? -best : best;
}
void main() {
#if RADIAL
    vec2 q = vLocal - vPivot;
    float turned = mod((atan(q.y, q.x) - vFill.y) * vFill.z, 6.2831853);
    if (turned > vFill.x * vFill.w) discard;
#endif
#if SHAPE == 0
    oColor = texture(uPicture, vUv) * vColor;
#elif SHAPE == 1
    oColor = vec4(vColor.rgb, vColor.a * texture(uFont, vUv).r);
#else
    vec2 hs = vParams.xy;
    float thickness = vParams.z - float(SHAPE) * 4096.0;
    float radius = vParams.w;
    vec2 p = vLocal;
    float d;
#if SHAPE == 2
    d = box(p, hs, radius);
#elif SHAPE == 3
    d = (length(p / hs) - 1.0) * min(hs.x, hs.y);
#elif SHAPE == 4
    d = star(p, min(hs.x, hs.y));
#elif SHAPE == 5
    float headH = hs.y * 0.9;
    float head = triangle(p, vec2(-hs.x, hs.y - headH), vec2(hs.x, hs.y - headH), vec2(0.0, hs.y));
    float stem = box(p - vec2(0.0, -headH * 0.5), vec2(hs.x * 0.35, hs.y - headH * 0.5), 0.0);
    d = min(head, stem);
#elif SHAPE == 6
    float w = min(hs.x, hs.y) * 0.22;
    d = min(segment(p, vec2(-hs.x * 0.7, 0.0), vec2(-hs.x * 0.15, -hs.y * 0.6)),
            segment(p, vec2(-hs.x * 0.15, -hs.y * 0.6), vec2(hs.x * 0.75, hs.y * 0.65))) - w;
#elif SHAPE == 7
    d = triangle(p, vec2(-hs.x, -hs.y), vec2(hs.x, -hs.y), vec2(0.0, hs.y));
#else
    // A band: full width at the top, a third at the bottom, rounded ends.
    float t = clamp((p.y + hs.y) / (2.0 * hs.y), 0.0, 1.0);
    float w = mix(hs.x * 0.35, hs.x, t);
    d = max(abs(p.x) - w, abs(p.y) - hs.y);
#endif
    if (thickness > 0.0) d = abs(d + thickness * 0.5) - thickness * 0.5;
    float aa = max(fwidth(d), 0.0001);
    float coverage = clamp(0.5 - d / aa, 0.0, 1.0);
    oColor = vec4(vColor.rgb, vColor.a * coverage);
    if (oColor.a <= 0.0) discard;
#endif
}
)";
}  // namespace

Batch2D::Batch2D() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The indices below must match the layout locations in kVertex and the counts the float arrays
    // in Vertex. GL does not check the offsets, so a change to one of the three places has to be
    // made in all.
    auto attr = [](GLuint i, int n, size_t off) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)off);
    };
    attr(0, 2, offsetof(Vertex, pos));
    attr(1, 2, offsetof(Vertex, uv));
    attr(2, 4, offsetof(Vertex, color));
    attr(3, 2, offsetof(Vertex, local));
    attr(4, 4, offsetof(Vertex, params));
    attr(5, 4, offsetof(Vertex, fill));
    attr(6, 2, offsetof(Vertex, pivot));
    glBindVertexArray(0);
    // Used where a picture quad has no texture: sampling white leaves the vertex colour unchanged,
    // giving a plain coloured rectangle.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps. This texture has level 0 only and would count
    // as incomplete without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

Batch2D::~Batch2D() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Both pointers are borrowed and may be null. `fonts` has to stay valid until Present, because
// Replay binds it there.
void Batch2D::Begin(int width, int height, FontAtlas* fonts, const render::TextureCache* pictures) {
    fonts_ = fonts;
    pictures_ = pictures;
    picture_ = white_;
    clips_.clear();
    // Swapping keeps the previous frame for End to compare with and reuses the older record's
    // vectors, whose capacity survives clear().
    std::swap(frame_, last_);
    frame_.width = width;
    frame_.height = height;
    frame_.vertices.clear();
    frame_.draws.clear();
}

render::ShaderProgram& Batch2D::Program(int variant) {
    // A variant is shape * 2 plus 1 for a radial fill, so 9 compiles SHAPE 4 with RADIAL 1. Each
    // program is built when a draw first needs it. The #version line is added here because it must
    // come before the defines, which is why kFragment has none.
    auto& program = programs_[size_t(variant)];
    if (!program) {
        std::string fragment = "#version 330 core\n#define SHAPE " + std::to_string(variant / 2) + "\n#define RADIAL " +
                               std::to_string(variant % 2) + "\n" + kFragment;
        program = std::make_unique<render::ShaderProgram>(kVertex, fragment.c_str());
    }
    return *program;
}

Batch2D::Draw& Batch2D::DrawFor(int variant, GLuint picture) {
    bool clipped = !clips_.empty();
    ClipRect clip = clipped ? clips_.back() : ClipRect{0, 0, 0, 0};
    auto& draws = frame_.draws;
    // Only the last draw is a candidate for joining. Looking further back would save draws but
    // break the painting order: pictures A, B, A have to stay three draws. A new draw starts at
    // the current vertex count, so its vertices must be appended straight after this call.
    if (draws.empty() || draws.back().variant != variant || draws.back().picture != picture ||
        draws.back().clipped != clipped || draws.back().clip != clip)
        draws.push_back({variant, picture, clipped, clip, int(frame_.vertices.size()), 0});
    return draws.back();
}

void Batch2D::Add(const Quad& q, GLuint picture) {
    if (q.color.a <= 0.0f) return;
    // Other shapes carry the last picture along in their draw; their shader variants do not sample
    // it.
    if (q.shape == Shape::Picture) picture_ = picture ? picture : white_;
    // A positive sweep selects the radial program, which drops fragments turned further from
    // fillStart than fillAmount * fillSweep. An amount of 0.25 with a sweep of a full turn keeps a
    // quarter.
    Draw& draw = DrawFor(int(q.shape) * 2 + (q.fillSweep > 0 ? 1 : 0), picture_);
    eng::Vector2 right = q.corners[1] - q.corners[0], up = q.corners[3] - q.corners[0];
    // Taken from edge lengths instead of coordinates, so a rotated quad keeps its true size. A 100
    // by 40 quad gets local corners at ±50 and ±20 whatever its angle, and the shader's distance
    // functions work in that frame.
    eng::Vector2 hs{glm::length(right) * 0.5f, glm::length(up) * 0.5f};
    const eng::Vector2 local[4] = {{-hs.x, -hs.y}, {hs.x, -hs.y}, {hs.x, hs.y}, {-hs.x, hs.y}};
    // v runs against y: corners 0 and 1 take uv1.y and corners 2 and 3 take uv0.y, so uv0 belongs
    // to the top left of an upright quad.
    const eng::Vector2 uv[4] = {{q.uv0.x, q.uv1.y}, {q.uv1.x, q.uv1.y}, {q.uv1.x, q.uv0.y}, {q.uv0.x, q.uv0.y}};
    // Shape and thickness share one float, and the shader subtracts SHAPE * 4096 to get the
    // thickness back: shape 2 with thickness 3 is 8195, and 8195 - 8192 = 3. The clamp keeps a
    // thick outline from running into the next shape's range. Zero thickness means a filled shape.
    float packed = float(int(q.shape)) * 4096.0f + std::clamp(q.thickness, 0.0f, 4000.0f);
    auto vertex = [&](int i) {
        return Vertex{{q.corners[i].x, q.corners[i].y},
                      {uv[i].x, uv[i].y},
                      {q.color.r, q.color.g, q.color.b, q.color.a},
                      {local[i].x, local[i].y},
                      {hs.x, hs.y, packed, q.radius},
                      {q.fillAmount, q.fillStart, q.fillClockwise ? -1.0f : 1.0f, q.fillSweep},
                      {q.fillPivot.x, q.fillPivot.y}};
    };
    // Two triangles share the diagonal from corner 0 to corner 2. Keep steps through the vertices
    // six at a time and depends on this count.
    for (int i : {0, 1, 2, 0, 2, 3}) frame_.vertices.push_back(vertex(i));
    draw.count += 6;
}

void Batch2D::AddRect(eng::Vector2 min, eng::Vector2 size, const eng::Vector4& color, Shape shape, float radius,
                      float thickness) {
    // Corners run counter-clockwise from `min`, the order that the edge vectors and the uv table
    // in Add expect.
    Quad q;
    q.corners[0] = min;
    q.corners[1] = min + eng::Vector2(size.x, 0);
    q.corners[2] = min + size;
    q.corners[3] = min + eng::Vector2(0, size.y);
    q.color = color;
    q.shape = shape;
    q.radius = radius;
    q.thickness = thickness;
    Add(q);
}

void Batch2D::PushClip(eng::Vector2 min, eng::Vector2 size) {
    ClipRect c{int(std::floor(min.x)), int(std::floor(min.y)), int(std::ceil(size.x)), int(std::ceil(size.y))};
    // A nested clip is cut down to its parent, which is itself already cut, so looking at the top
    // of the stack is enough. A parent spanning x 0 to 100 and a child from 80 with width 50 leave
    // 80 with width 20. Rectangles that do not meet get size 0, which hides everything; glScissor
    // rejects negative sizes.
    if (!clips_.empty()) {
        const ClipRect& o = clips_.back();
        int x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
        int x1 = std::min(c.x + c.w, o.x + o.w), y1 = std::min(c.y + c.h, o.y + o.h);
        c = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips_.push_back(c);
}

void Batch2D::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

namespace {
// Positions and sizes in pixels worked out again from a ball or camera at rest come out a few units in the last
// place apart from frame to frame (the aiming ring around a ball in the cup does). A 1/1024 pixel is far below what
// an edge's coverage shows in 8 bits; the rest (picture coordinates, colours, fills) must match to the bit.
constexpr float kNoisePixels = 1.0f / 1024;
template <size_t N>
bool Near(const float (&a)[N], const float (&b)[N]) {
    // The comparison is written as a negated <= so that a NaN counts as a difference.
    for (size_t i = 0; i < N; ++i)
        if (!(std::abs(a[i] - b[i]) <= kNoisePixels)) return false;
    return true;
}
template <size_t N>
bool Same(const float (&a)[N], const float (&b)[N]) {
    return std::equal(a, a + N, b);
}
}  // namespace

bool Batch2D::Vertex::StillAs(const Vertex& o) const {
    // The tolerance cannot hide a change of shape in params: packed values of two different shapes
    // lie at least 96 apart, since thickness stops at 4000 of the 4096.
    return Near(pos, o.pos) && Near(local, o.local) && Near(params, o.params) && Near(pivot, o.pivot) &&
           Same(uv, o.uv) && Same(color, o.color) && Same(fill, o.fill);
}

bool Batch2D::Record::StillAs(const Record& o) const {
    // The generations stand for texture contents, which can change while the quads and texture
    // names stay equal. The cheap fields come first, and std::equal with both end iterators also
    // answers false when the vertex counts differ.
    return width == o.width && height == o.height && pictures == o.pictures && glyphs == o.glyphs && draws == o.draws &&
           std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(),
                      [](const Vertex& a, const Vertex& b) { return a.StillAs(b); });
}

void Batch2D::Replay() {
    // Order alone decides what covers what, so depth testing is off. Culling is off too, because a
    // mirrored quad has its winding reversed and could vanish.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Premultiplied blending would need premultiplied pictures; plain alpha keeps generated art simple. Over
    // transparent black the same blending leaves premultiplied colour, which is what the kept layer holds.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, frame_.width, frame_.height);
    if (frame_.draws.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    // Called with unit 0 active, while the pictures go to unit 1 below; the uFont and uPicture
    // values must agree with these two units.
    if (fonts_) fonts_->Bind();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame_.vertices.size() * sizeof(Vertex)), frame_.vertices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE1);
    for (const Draw& d : frame_.draws) {
        render::ShaderProgram& shader = Program(d.variant);
        shader.Use();
        shader.Set("uScreen", eng::Vector2(float(frame_.width), float(frame_.height)));
        shader.Set("uFont", 0);
        shader.Set("uPicture", 1);
        glBindTexture(GL_TEXTURE_2D, d.picture);
        if (d.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(d.clip.x, d.clip.y, d.clip.w, d.clip.h);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, d.first, d.count);
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    // A scissor left on would also crop later clears and framebuffer blits. Blending stays enabled
    // here, so Keep and Present each switch it off after their call.
    glDisable(GL_SCISSOR_TEST);
}

// Draws the current frame into the layer and puts the draw framebuffer that was bound before back
// on either way out. On false the layer is not in use: Present replays the quads, and End tries
// again at the next still frame.
bool Batch2D::Keep() {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    if (!layer_.Begin(frame_.width, frame_.height)) {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
        return false;
    }
    // The tiles under each quad's corners, within its clip.
    for (const Draw& d : frame_.draws)
        for (int q = d.first; q < d.first + d.count; q += 6) {
            // Starts inside out so that the first corner sets all four limits.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int i = q; i < q + 6; ++i) {
                const float* p = frame_.vertices[size_t(i)].pos;
                x0 = std::min(x0, p[0]), y0 = std::min(y0, p[1]), x1 = std::max(x1, p[0]), y1 = std::max(y1, p[1]);
            }
            if (d.clipped) {
                x0 = std::max(x0, float(d.clip.x)), y0 = std::max(y0, float(d.clip.y));
                x1 = std::min(x1, float(d.clip.x + d.clip.w)), y1 = std::min(y1, float(d.clip.y + d.clip.h));
            }
            // A quad wholly outside its clip ends up with its limits crossed and covers nothing.
            if (x0 < x1 && y0 < y1) layer_.Cover(x0, y0, x1, y1);
        }
    Replay();
    glDisable(GL_BLEND);
    layer_.End();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    // A copy, because frame_ itself is swapped away by the next Begin while the layer may live on
    // for many frames.
    kept_ = frame_;
    return true;
}

void Batch2D::End() {
    // Drops clips that were pushed but not popped.
    clips_.clear();
    // Both generations are read here and not in Begin, so that a change made while the quads were
    // being added counts for this frame.
    frame_.pictures = pictures_ ? pictures_->generation() : 0;
    frame_.glyphs = fonts_ ? fonts_->generation() : 0;
    // Against the frame the layer was drawn from, so that noise cannot add up to a move the layer does not show.
    bool still = frame_.StillAs(layerHolds_ ? kept_ : last_);
    // A new size also fails StillAs, so layerHolds_ is cleared below in this same call and the
    // released layer is not composited.
    if (frame_.width != last_.width || frame_.height != last_.height) layer_.Release();
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    if (!still) layerHolds_ = false;
    // One moving frame starts the count over. While the layer holds, Keep is not called again, so
    // a still screen pays for a single redraw into it.
    if (caching_ && stillFrames_ >= kSettleFrames && !layerHolds_) layerHolds_ = Keep();
    composited_ = caching_ && layerHolds_;
}

void Batch2D::Present(bool laid) {
    // Relies on End having set composited_ for this frame. A frame that is not composited is
    // replayed whatever `laid` says; a composited one with `laid` true draws nothing here.
    if (!composited_)
        Replay();
    else if (!laid)
        layer_.Composite();
    glDisable(GL_BLEND);
}

}  // namespace golf::ui_render
