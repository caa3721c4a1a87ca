#pragma once
// Textured, tinted quads in world space, drawn blended in one call per texture: shadows, particles, the flag.
#include <vector>

#include <epoxy/gl.h>

#include "app/render/ShaderProgram.h"

namespace golf::render {

class QuadBatch3D {
public:
    QuadBatch3D();
    ~QuadBatch3D();
    QuadBatch3D(const QuadBatch3D&) = delete;
    QuadBatch3D& operator=(const QuadBatch3D&) = delete;

    // Corners in order around the quad; uv (0,0) at a, (1,1) at c.
    void Add(const eng::Vector3& a, const eng::Vector3& b, const eng::Vector3& c, const eng::Vector3& d,
             const eng::Vector4& color);
    // A square facing the camera, of half-size `radius`.
    void AddBillboard(const eng::Vector3& center, float radius, const eng::Vector3& camRight, const eng::Vector3& camUp,
                      const eng::Vector4& color);
    // Draws and clears what was added. `additive` for glowing particles.
    void Flush(const eng::Matrix4& viewProj, GLuint texture, bool additive = false);
    size_t quadCount() const { return vertices_.size() / 4; }

private:
    struct Vertex {
        float p[3], uv[2], c[4];
    };
    std::vector<Vertex> vertices_;
    ShaderProgram shader_;
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace golf::render
