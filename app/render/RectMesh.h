#pragma once
// Rectangles of window pixels as triangles in one vertex buffer (x, y per vertex), drawn in runs: the stretch's
// and the UI layer's covered and uncovered boxes.
#include <vector>

#include <epoxy/gl.h>

#include "app/render/PixelRect.h"

namespace golf::render {

class RectMesh {
public:
    RectMesh();
    ~RectMesh();
    RectMesh(const RectMesh&) = delete;
    RectMesh& operator=(const RectMesh&) = delete;

    // Replaces the buffer's rectangles with `lists`, one run each; answers where each run starts, in vertices,
    // with the total at the end.
    std::vector<GLsizei> Upload(const std::vector<const std::vector<PixelRect>*>& lists, GLenum usage);
    void Draw(GLsizei first, GLsizei count) const;

private:
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace golf::render
