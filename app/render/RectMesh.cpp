/*
 * Flattens lists of pixel boxes into one vertex buffer and draws them by vertex range: the starts
 * Upload returns give Draw its runs, under whatever shader is in use.
 */
#include "app/render/RectMesh.h"

namespace golf::render {

RectMesh::RectMesh() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The vertex array remembers vbo_ from here, so Upload can refill the buffer without binding
    // the array.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

RectMesh::~RectMesh() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

std::vector<GLsizei> RectMesh::Upload(const std::vector<const std::vector<PixelRect>*>& lists, GLenum usage) {
    std::vector<float> triangles;
    std::vector<GLsizei> starts;
    for (const std::vector<PixelRect>* list : lists) {
        // Six vertices a box: lists of 2 and 1 boxes give starts 0, 12, 18, and list i's count is
        // starts[i + 1] - starts[i].
        starts.push_back(GLsizei(triangles.size() / 2));
        for (const PixelRect& r : *list) AppendTriangles(r, triangles);
    }
    starts.push_back(GLsizei(triangles.size() / 2));
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles.size() * sizeof(float)), triangles.data(), usage);
    return starts;
}

void RectMesh::Draw(GLsizei first, GLsizei count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, first, count);
    glBindVertexArray(0);
}

}  // namespace golf::render
