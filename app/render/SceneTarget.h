#pragma once
// Where the 3D pass draws. At full scale straight into the window; below it into an offscreen colour and depth
// buffer of the scaled size, stretched over the window afterwards, so the UI that follows is drawn at the
// window's own resolution. The stretch is a textured triangle over the window: a software renderer's blit between
// framebuffers of different sizes costs several times as much. It goes into a window-sized buffer that keeps the
// last stretch, so over an unchanged scene only the redrawn box is stretched again; a copy of the same size (a
// plain memory copy in a software renderer) puts it on the window, whose own buffer is undefined after a swap.
// A scene stretched anew can take an overlay (the kept UI) along in the same pass.
#include <optional>

#include <epoxy/gl.h>

#include "app/render/Overlay.h"
#include "app/render/PixelRect.h"
#include "app/render/RectMesh.h"
#include "app/render/ShaderProgram.h"

namespace golf::render {

struct ViewportSize {
    int width, height;
};

class SceneTarget {
public:
    SceneTarget();
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Makes the target current for a window of that size; answers the size to draw the scene at.
    ViewportSize Begin(int windowWidth, int windowHeight, float scale);
    // Puts the scene on the window's framebuffer and leaves that bound. `redrawn`: the only box of the scene drawn
    // since the last End (kept frames only); none when all of it was. An overlay is laid over the scene in the
    // same pass when the scene is stretched anew; answers whether it was (else it is the caller's to draw).
    bool End(const std::optional<PixelRect>& redrawn = std::nullopt, const Overlay* overlay = nullptr);
    // Whether the target made current by Begin still holds the scene drawn into it last frame (the window's
    // own buffer is undefined after a swap, an offscreen buffer of the same size is not).
    bool keptLastFrame() const { return kept_; }

private:
    void Allocate(ViewportSize size);
    void Release();
    void ReleaseStretched();
    // The window-sized buffer the stretch goes to; false if the driver cannot draw there.
    bool BindStretched();
    // The window's pixels whose filtered colour reads from the scene's box.
    PixelRect WindowBoxOf(const PixelRect& scene) const;
    void Stretch();
    void StretchWithOverlay(const Overlay& overlay);

    ShaderProgram stretch_, stretchRects_, stretchOver_;
    GLuint vao_ = 0, framebuffer_ = 0, colour_ = 0, depth_ = 0;
    RectMesh rects_;  // the window's rectangles with and without the overlay
    GLuint stretchedFramebuffer_ = 0, stretched_ = 0;
    ViewportSize allocated_{0, 0}, scene_{0, 0}, window_{0, 0}, stretchedSize_{0, 0};
    bool offscreen_ = false, kept_ = false;
    bool stretchedHoldsLast_ = false;  // the stretched buffer holds the last End's scene
};

}  // namespace golf::render
