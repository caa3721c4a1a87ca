#include "app/render/SceneTarget.h"

#include <algorithm>
#include <cmath>

namespace golf::render {

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release() {
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    allocated_ = {0, 0};
}

void SceneTarget::Allocate(ViewportSize size) {
    Release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    allocated_ = size;
}

ViewportSize SceneTarget::Begin(int windowWidth, int windowHeight, float scale) {
    window_ = {windowWidth, windowHeight};
    scene_ = {std::max(1, int(std::lround(float(windowWidth) * scale))),
              std::max(1, int(std::lround(float(windowHeight) * scale)))};
    offscreen_ = scene_.width < windowWidth || scene_.height < windowHeight;
    if (!offscreen_) {
        Release();  // back at full scale: the offscreen buffers are not needed
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return window_;
    }
    if (allocated_.width != scene_.width || allocated_.height != scene_.height) Allocate(scene_);
    // A driver that cannot draw there leaves the scene at full resolution rather than black.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        offscreen_ = false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return window_;
    }
    return scene_;
}

void SceneTarget::End() {
    if (!offscreen_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, window_.width, window_.height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace golf::render
