#include "app/render/SkyPass.h"

namespace golf::render {

namespace {
// The view ray is worked out per corner and interpolated: the sky covers the screen, so the fragment work
// stays a normalise and two mixes (software rendering pays for every pixel).
const char* kVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vRay = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn after the scene, only where nothing is
}
)";
const char* kFragment = R"(#version 330 core
in vec3 vRay;
uniform vec4 uTop, uHorizon, uGround;
out vec4 oColor;
void main() {
    float up = normalize(vRay).y;
    vec4 sky = mix(uHorizon, uTop, sqrt(clamp(up, 0.0, 1.0)));
    vec4 below = mix(uHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
    oColor = vec4((up >= 0.0 ? sky : below).rgb, 1.0);
}
)";
}  // namespace

SkyPass::SkyPass() : shader_(kVertex, kFragment) { glGenVertexArrays(1, &vao_); }

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::Draw(const eng::Matrix4& viewProj, const eng::Vector4& top, const eng::Vector4& horizon,
                   const eng::Vector4& ground) {
    shader_.Use();
    shader_.Set("uInvViewProj", glm::inverse(viewProj));
    shader_.Set("uTop", top);
    shader_.Set("uHorizon", horizon);
    shader_.Set("uGround", ground);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace golf::render
