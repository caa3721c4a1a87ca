#pragma once
// A mesh uploaded to the GPU: position, normal and uv streams with an index buffer.
#include <epoxy/gl.h>

#include "engine/render/Mesh.h"

namespace golf::render {

class GpuMesh {
public:
    explicit GpuMesh(const eng::Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Uploads again when the mesh's vertex or index data changed size (meshes edited in place).
    void Refresh(const eng::Mesh& mesh);
    void Draw() const;
    // The mesh's bounding sphere in its own space, as of the last upload.
    eng::Vector3 centre() const { return (boundsMin_ + boundsMax_) * 0.5f; }
    float radius() const { return glm::distance(boundsMin_, boundsMax_) * 0.5f; }
    // The mesh's box in its own space, as of the last upload.
    const eng::Vector3& boundsMin() const { return boundsMin_; }
    const eng::Vector3& boundsMax() const { return boundsMax_; }

private:
    void Upload(const eng::Mesh& mesh);
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei indexCount_ = 0;
    size_t vertexCount_ = 0;
    eng::Vector3 boundsMin_{0}, boundsMax_{0};
};

}  // namespace golf::render
