/*
 * Keeps one mesh in GPU buffers as interleaved vertices of 32 bytes. The constructor records the
 * layout in a vertex array and then uploads; Refresh uploads again when the counts differ, and
 * Draw binds the recorded state. All of it, the destructor included, needs the GL context that
 * made the objects to be current.
 */
#include "app/render/GpuMesh.h"

#include <vector>

namespace golf::render {

namespace {
struct Vertex {
    float p[3], n[3], uv[2];
};
}  // namespace

GpuMesh::GpuMesh(const eng::Mesh& mesh) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array stores this binding, so binding vao_ alone brings the index buffer back in
    // Refresh and Draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, p));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, n));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
    Upload(mesh);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Refresh(const eng::Mesh& mesh) {
    if (mesh.vertices.size() == vertexCount_ && GLsizei(mesh.indices.size()) == indexCount_) return;
    glBindVertexArray(vao_);
    Upload(mesh);
    glBindVertexArray(0);
}

void GpuMesh::Upload(const eng::Mesh& mesh) {
    std::vector<Vertex> vs(mesh.vertices.size());
    for (size_t i = 0; i < vs.size(); ++i) {
        const auto& p = mesh.vertices[i];
        eng::Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : eng::Vector3(0, 1, 0);
        // Without uvs the texture is laid flat over x and z, one repeat per unit.
        eng::Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : eng::Vector2(p.x, p.z);
        vs[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
    }
    // The vertex array does not store this binding, so it is made again here; the index upload
    // below relies on the caller having bound vao_.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vs.size() * sizeof(Vertex)), vs.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    indexCount_ = GLsizei(mesh.indices.size());
    vertexCount_ = mesh.vertices.size();
    mesh.Bounds(boundsMin_, boundsMax_);
}

void GpuMesh::Draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace golf::render
