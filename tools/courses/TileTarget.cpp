/*
 * Wraps a framebuffer with two renderbuffers, created in the constructor and deleted in Release().
 * An OpenGL context must be current for the whole life of the object, destruction included. Bind()
 * leaves the viewport alone, so the caller sets it to the tile's size.
 */
#include "tools/courses/TileTarget.h"

#include <stdexcept>

#include "app/window/Screenshot.h"

namespace golf::courses {

TileTarget::TileTarget(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // The destructor does not run when a constructor throws, so the buffers are freed here
        // first.
        Release();
        throw std::runtime_error("the tile framebuffer is incomplete");
    }
}

TileTarget::~TileTarget() { Release(); }

void TileTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    // OpenGL ignores the name 0 on deletion, so releasing twice does no harm.
    framebuffer_ = colour_ = depth_ = 0;
}

void TileTarget::Bind() { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

art::Image TileTarget::Read() const {
    // Binds again in case another framebuffer was bound since drawing, and leaves this one bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return ReadFramebuffer(width_, height_);
}

}  // namespace golf::courses
