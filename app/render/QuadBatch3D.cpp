/*
 * Gathers coloured quads in memory and draws them together in one blended call. AddBillboard works
 * out four corners from the camera's axes and hands them to Add; Flush expands the stored corners
 * into triangles, uploads, draws and empties the list. Everything added between two flushes shares
 * one texture and blend mode, so callers flush before changing either.
 */
#include "app/render/QuadBatch3D.h"

namespace golf::render {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = uViewProj * vec4(aPos, 1.0); }
)";
// Nearly clear fragments, up to about 1/255 alpha, are dropped before blending.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; if (oColor.a < 0.004) discard; }
)";
}  // namespace

QuadBatch3D::QuadBatch3D() : shader_(kVertex, kFragment) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The attribute pointers below capture whichever buffer is bound at that moment, so this bind
    // has to come first.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, p));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, c));
    glBindVertexArray(0);
}

QuadBatch3D::~QuadBatch3D() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch3D::Add(const eng::Vector3& a, const eng::Vector3& b, const eng::Vector3& c, const eng::Vector3& d,
                      const eng::Vector4& k) {
    const eng::Vector3* ps[4] = {&a, &b, &c, &d};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{ps[i]->x, ps[i]->y, ps[i]->z}, {uvs[i][0], uvs[i][1]}, {k.r, k.g, k.b, k.a}});
}

void QuadBatch3D::AddBillboard(const eng::Vector3& c, float r, const eng::Vector3& right, const eng::Vector3& up,
                               const eng::Vector4& color) {
    eng::Vector3 x = right * r, y = up * r;
    // Starts at the lower left and goes round by way of the right. With r = 0.5 the square is 1
    // unit wide.
    Add(c - x - y, c + x - y, c + x + y, c - x + y, color);
}

void QuadBatch3D::Flush(const eng::Matrix4& viewProj, GLuint texture, bool additive) {
    // An empty batch leaves the GL state untouched.
    if (vertices_.empty()) return;
    // Quads become two triangles each; expand here so one draw call needs no index buffer.
    std::vector<Vertex> tris;
    // Four stored corners become six vertices: 10 quads hold 40 and expand to 60. Both triangles
    // share the diagonal from the first corner to the third.
    tris.reserve(vertices_.size() / 4 * 6);
    for (size_t q = 0; q + 3 < vertices_.size(); q += 4)
        for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back(vertices_[q + size_t(i)]);
    shader_.Use();
    shader_.Set("uViewProj", viewProj);
    shader_.Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    // Additive blending keeps what is behind at full strength, so overlaps brighten and their
    // order does not matter.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // Quads still obey the depth test if it is on, but do not hide one another. Writing is
    // restored afterwards because glClear skips the depth buffer while the mask is off.
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(tris.size() * sizeof(Vertex)), tris.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(tris.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    // Blending ends up off whatever it was before, so a caller that needs it must enable it after
    // flushing.
    glDisable(GL_BLEND);
    vertices_.clear();
}

}  // namespace golf::render
