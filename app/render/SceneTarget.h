#pragma once
// Where the 3D pass draws. At full scale straight into the window; below it into an offscreen colour and depth
// buffer of the scaled size, stretched over the window afterwards, so the UI that follows is drawn at the
// window's own resolution. The stretch is a textured triangle over the window: a software renderer's blit between
// framebuffers of different sizes costs several times as much.
#include <epoxy/gl.h>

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
    // Puts the scene on the window's framebuffer and leaves that bound.
    void End();
    // Whether the target made current by Begin still holds the scene drawn into it last frame (the window's
    // own buffer is undefined after a swap, an offscreen buffer of the same size is not).
    bool keptLastFrame() const { return kept_; }

private:
    void Allocate(ViewportSize size);
    void Release();

    ShaderProgram stretch_;
    GLuint vao_ = 0, framebuffer_ = 0, colour_ = 0, depth_ = 0;
    ViewportSize allocated_{0, 0}, scene_{0, 0}, window_{0, 0};
    bool offscreen_ = false, kept_ = false;
};

}  // namespace golf::render
