#pragma once
// The sky behind everything: a gradient from horizon to zenith along each pixel's view direction, drawn after
// the opaque scene on the far plane so the depth test skips every pixel the course already covers.
#include <epoxy/gl.h>

#include "app/render/ShaderProgram.h"

namespace golf::render {

class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void Draw(const eng::Matrix4& viewProj, const eng::Vector4& top, const eng::Vector4& horizon,
              const eng::Vector4& ground);

private:
    ShaderProgram shader_;
    GLuint vao_ = 0;
};

}  // namespace golf::render
