/*
 * Begin picks the window or a smaller offscreen buffer for the scene, and End brings an offscreen
 * scene to the window. End relies on the sizes and flags Begin has just set, so the two are called
 * in pairs, Begin first. End has two paths: a scene drawn anew is stretched directly onto the
 * window, while a kept scene with a known redrawn box goes through a window-sized buffer that is
 * patched and then copied. The flag stretchedHoldsLast_ tells whether that buffer can be patched
 * or must be filled whole.
 */
#include "app/render/SceneTarget.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/render/TextureSampling.h"

namespace golf::render {

namespace {
// Vertices 0, 1 and 2 give p = (0,0), (2,0) and (0,2), so the corners land at (-1,-1), (3,-1) and
// (-1,3): one triangle that covers the window, with vUv running from 0 to 1 across the visible
// part.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 oColor;
void main() { oColor = texture(uScene, vUv); }
)";
// The stretch over rectangles of the window (pixels), with an overlay laid over the scene or not (OVERLAY).
const char* kRectVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
uniform vec2 uWindow;
out vec2 vUv;
void main() {
    vUv = aPos / uWindow;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";
// Has no #version line because RectFragment puts that and the OVERLAY define in front. The overlay
// is read texel for pixel, unfiltered, so it has to be laid out at the window's size. Blending
// happens here, not in GL state: an overlay alpha of 0.25 keeps 0.75 of the scene's colour.
const char* kRectFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uOverlay;
out vec4 oColor;
void main() {
    oColor = texture(uScene, vUv);
#if OVERLAY
    vec4 over = texelFetch(uOverlay, ivec2(gl_FragCoord.xy), 0);  // premultiplied
    oColor = over + oColor * (1.0 - over.a);
#endif
}
)";
std::string RectFragment(bool overlay) {
    return std::string("#version 330 core\n#define OVERLAY ") + (overlay ? "1" : "0") + "\n" + kRectFragment;
}
// A colour buffer to draw into and read back from.
GLuint ColourTexture(int width, int height, GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A null pointer allocates the storage but leaves its contents undefined, so whatever reads
    // the texture must wait until it has been drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetClampedSampling(filter);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}
}  // namespace

SceneTarget::SceneTarget()
    : stretch_(kVertex, kFragment),
      stretchRects_(kRectVertex, RectFragment(false).c_str()),
      stretchOver_(kRectVertex, RectFragment(true).c_str()) {
    // Stays without attributes, since the corners come from gl_VertexID; a core profile still
    // needs a vertex array bound to draw.
    glGenVertexArrays(1, &vao_);
}

SceneTarget::~SceneTarget() {
    Release();
    glDeleteVertexArrays(1, &vao_);
}

void SceneTarget::ReleaseStretched() {
    // Cleared before the early return, so the flag is false after this call whether or not there
    // was a buffer.
    stretchedHoldsLast_ = false;
    if (!stretchedFramebuffer_) return;
    glDeleteFramebuffers(1, &stretchedFramebuffer_);
    glDeleteTextures(1, &stretched_);
    stretchedFramebuffer_ = stretched_ = 0;
    stretchedSize_ = {0, 0};
}

void SceneTarget::Release() {
    // The stretched buffer goes too: its picture came from the scene buffer being dropped.
    ReleaseStretched();
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    allocated_ = {0, 0};
}

void SceneTarget::Allocate(ViewportSize size) {
    Release();
    glGenFramebuffers(1, &framebuffer_);
    colour_ = ColourTexture(size.width, size.height, GL_LINEAR);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Recorded even if the driver later finds the framebuffer incomplete, so Begin checks it again
    // each frame without allocating it again.
    allocated_ = size;
}

ViewportSize SceneTarget::Begin(int windowWidth, int windowHeight, float scale) {
    bool wasOffscreen = offscreen_;
    kept_ = false;
    window_ = {windowWidth, windowHeight};
    scene_ = {std::max(1, int(std::lround(float(windowWidth) * scale))),
              std::max(1, int(std::lround(float(windowHeight) * scale)))};
    // Compares the rounded sizes, not the scale: at 0.999 a 320x180 window still rounds to
    // 320x180, and the scene is drawn straight into the window.
    offscreen_ = scene_.width < windowWidth || scene_.height < windowHeight;
    if (!offscreen_) {
        Release();  // back at full scale: the offscreen buffers are not needed
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return window_;
    }
    bool reallocated = allocated_.width != scene_.width || allocated_.height != scene_.height;
    if (reallocated) Allocate(scene_);
    // A driver that cannot draw there leaves the scene at full resolution rather than black.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        offscreen_ = false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return window_;
    }
    // Both halves matter: a new buffer has undefined contents, and after a frame that went to the
    // window an existing one holds an older scene.
    kept_ = wasOffscreen && !reallocated;
    return scene_;
}

bool SceneTarget::BindStretched() {
    if (stretchedSize_.width != window_.width || stretchedSize_.height != window_.height) {
        // Clears stretchedHoldsLast_ as well, which makes End fill the new buffer whole instead of
        // patching it.
        ReleaseStretched();
        glGenFramebuffers(1, &stretchedFramebuffer_);
        stretched_ = ColourTexture(window_.width, window_.height, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, stretchedFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, stretched_, 0);
        stretchedSize_ = window_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, stretchedFramebuffer_);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

PixelRect SceneTarget::WindowBoxOf(const PixelRect& scene) const {
    if (scene.width <= 0 || scene.height <= 0) return {0, 0, 0, 0};
    // Linear filtering reads the texel on either side of a pixel's centre: one texel more around the box.
    auto span = [](int from, int to, int sceneSize, int windowSize) {
        // With a 640-wide scene in a 1280-wide window k is 2, so a box from 10 to 30 becomes 9 to
        // 31 with the extra texels, then 18 to 62: x 18, width 44. Floor and ceil round outwards
        // so that partly touched pixels are included, and the clamp keeps the box inside the
        // window.
        double k = double(windowSize) / double(sceneSize);
        int lo = std::clamp(int(std::floor(double(from - 1) * k)), 0, windowSize);
        int hi = std::clamp(int(std::ceil(double(to + 1) * k)), 0, windowSize);
        return std::pair{lo, hi - lo};
    };
    auto [x, width] = span(scene.x, scene.x + scene.width, scene_.width, window_.width);
    auto [y, height] = span(scene.y, scene.y + scene.height, scene_.height, window_.height);
    return {x, y, width, height};
}

void SceneTarget::Stretch() {
    // The triangle must replace every pixel it covers, so depth, blending and culling left on by
    // the scene pass are turned off. They stay off afterwards.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    stretch_.Use();
    stretch_.Set("uScene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void SceneTarget::StretchWithOverlay(const Overlay& overlay) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The order of the two lists fixes the run numbers below: uncovered is run 0, covered is run
    // 1.
    const std::vector<GLsizei> starts = rects_.Upload({&overlay.uncovered, &overlay.covered}, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, overlay.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    const eng::Vector2 window{float(window_.width), float(window_.height)};
    for (ShaderProgram* program : {&stretchRects_, &stretchOver_}) {
        program->Use();
        program->Set("uWindow", window);
        program->Set("uScene", 0);
        program->Set("uOverlay", 1);
        // Each run ends where the next starts: starts of 0, 12 and 18 give runs of 12 and 6. The
        // plain program draws the first, so pixels outside the overlay skip its lookup.
        const int run = program == &stretchRects_ ? 0 : 1;
        rects_.Draw(starts[run], starts[run + 1] - starts[run]);
    }
}

bool SceneTarget::End(const std::optional<PixelRect>& redrawn, const Overlay* overlay) {
    if (!offscreen_) return false;
    // The scene pass may have left a viewport of the smaller scene size.
    glViewport(0, 0, window_.width, window_.height);
    // A scene drawn anew is stretched straight onto the window: through the kept buffer it would cost a copy more.
    if (!kept_ || !redrawn || !BindStretched()) {
        // This frame bypasses the stretched buffer, which now lags behind the window; the next
        // kept frame has to refill it whole.
        stretchedHoldsLast_ = false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (overlay) {
            StretchWithOverlay(*overlay);
            return true;
        }
        Stretch();
        return false;
    }
    // Read only after BindStretched, which may have replaced the buffer and cleared the flag.
    PixelRect box = stretchedHoldsLast_ ? WindowBoxOf(*redrawn) : PixelRect{0, 0, window_.width, window_.height};
    // An empty box means nothing changed: the stretch is skipped, but the copy below still runs.
    if (box.width > 0 && box.height > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
        Stretch();
        // The scissor also clips blits, so it must be off before the copy or only the box would
        // reach the window.
        glDisable(GL_SCISSOR_TEST);
    }
    stretchedHoldsLast_ = true;
    // Binds the draw side only; the stretched framebuffer stays bound for reading and is the
    // source of the blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, window_.width, window_.height, 0, 0, window_.width, window_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
}

}  // namespace golf::render
