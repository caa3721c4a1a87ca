#include "app/render/SceneTarget.h"

#include <algorithm>
#include <cmath>

namespace golf::render {

namespace {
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
}  // namespace

SceneTarget::SceneTarget() : stretch_(kVertex, kFragment) { glGenVertexArrays(1, &vao_); }

SceneTarget::~SceneTarget() {
    Release();
    glDeleteVertexArrays(1, &vao_);
}

void SceneTarget::Release() {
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
    glGenTextures(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    allocated_ = size;
}

ViewportSize SceneTarget::Begin(int windowWidth, int windowHeight, float scale) {
    bool wasOffscreen = offscreen_;
    kept_ = false;
    window_ = {windowWidth, windowHeight};
    scene_ = {std::max(1, int(std::lround(float(windowWidth) * scale))),
              std::max(1, int(std::lround(float(windowHeight) * scale)))};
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
    kept_ = wasOffscreen && !reallocated;
    return scene_;
}

void SceneTarget::End() {
    if (!offscreen_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.width, window_.height);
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

}  // namespace golf::render
