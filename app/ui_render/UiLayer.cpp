/*
 * Keeps a drawn UI in an offscreen texture and blends only the tiles it touched back onto the
 * window. The order is Begin, then drawing with a Cover call for each box drawn, then End, then
 * Composite as often as wanted. Cover fills a grid of flags that End merges into rectangles, both
 * for Composite's own mesh and for the overlay handed to others. Begin clears the picture and the
 * flags, so a layer is always redrawn whole.
 */
#include "app/ui_render/UiLayer.h"

#include <algorithm>
#include <cmath>

#include "app/render/TextureSampling.h"

namespace golf::ui_render {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
uniform vec2 uScreen;
void main() { gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0); }
)";
// The layer is the window's size: each pixel reads its own texel, no filtering.
const char* kFragment = R"(#version 330 core
uniform sampler2D uLayer;
out vec4 oColor;
void main() { oColor = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0); }
)";

struct Run {
    int c0, c1, r0, r1;  // tiles [c0, c1) x [r0, r1)
};
}  // namespace

UiLayer::UiLayer() : program_(kVertex, kFragment) {}

UiLayer::~UiLayer() { Release(); }

void UiLayer::Release() {
    // A nonzero framebuffer name stands for both objects being allocated, which makes repeated
    // calls harmless.
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    // A zero size makes the next Begin allocate again, and zero vertices turn Composite into a
    // no-op until the next End.
    width_ = height_ = 0;
    vertices_ = 0;
    overlay_ = {};
}

bool UiLayer::Begin(int width, int height) {
    if (width != width_ || height != height_) {
        Release();
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        render::SetClampedSampling(GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        width_ = width;
        height_ = height;
    }
    // Needed when the size is unchanged and the block above was skipped. The layer stays bound on
    // return, even when the result is false.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    // The scissor test also limits glClear; left on, it would keep old pixels outside the clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Rounds up so a partial tile at the edge counts: 1080 pixels give 34 rows, the last only 24
    // pixels high.
    columns_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
    covered_.assign(size_t(columns_) * size_t(rows_), false);
    return true;
}

void UiLayer::Cover(float x0, float y0, float x1, float y1) {
    if (x1 <= 0 || y1 <= 0 || x0 >= float(width_) || y0 >= float(height_)) return;
    // The box is widened to whole pixels and both tile bounds are inclusive: x from 10 to 40 marks
    // columns 0 and 1. Clamping keeps boxes that hang over the window's edge inside the grid.
    int c0 = std::max(0, int(std::floor(x0)) / kTile), r0 = std::max(0, int(std::floor(y0)) / kTile);
    int c1 = std::min(columns_ - 1, int(std::ceil(x1)) / kTile);
    int r1 = std::min(rows_ - 1, int(std::ceil(y1)) / kTile);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) covered_[size_t(r) * size_t(columns_) + size_t(c)] = true;
}

// Merges equal tiles greedily into non-overlapping rectangles. If rows 0 and 1 are covered in
// columns 2 to 4 and row 2 in columns 2 to 5, the result is one rectangle two rows high and
// another of one row.
std::vector<render::PixelRect> UiLayer::Runs(bool covered) const {
    // Runs of tiles along each row, grown upwards while the row above has the same run.
    std::vector<Run> runs;
    // An index rather than an iterator, because push_back may reallocate the vector.
    size_t open = 0;  // runs from here on may still grow
    auto at = [&](int r, int c) { return covered_[size_t(r) * size_t(columns_) + size_t(c)] == covered; };
    for (int r = 0; r < rows_; ++r) {
        size_t rowStart = runs.size();
        for (int c = 0; c < columns_;) {
            if (!at(r, c)) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns_ && at(r, end)) ++end;
            // A run grows only if its columns match exactly and it ended at the row just below;
            // the search stops at rowStart to leave out runs begun in this row.
            auto below = std::find_if(runs.begin() + long(open), runs.begin() + long(rowStart),
                                      [&](const Run& u) { return u.c0 == c && u.c1 == end && u.r1 == r; });
            if (below != runs.begin() + long(rowStart))
                below->r1 = r + 1;
            else
                runs.push_back({c, end, r, r + 1});
            c = end;
        }
        // Runs that did not reach this row can never grow again, so they move in front of open and
        // later searches skip them. The order of the runs is not kept.
        open = std::partition(runs.begin() + long(open), runs.end(), [&](const Run& u) { return u.r1 <= r; }) -
               runs.begin();
    }
    std::vector<render::PixelRect> rects;
    for (const Run& u : runs) {
        // Edge tiles may reach past the window, so their rectangles are cut to its size: with a
        // height of 1080, row 33 spans 1056 to 1080 instead of 1088.
        int x1 = std::min(u.c1 * kTile, width_), y1 = std::min(u.r1 * kTile, height_);
        rects.push_back({u.c0 * kTile, u.r0 * kTile, x1 - u.c0 * kTile, y1 - u.r0 * kTile});
    }
    return rects;
}

void UiLayer::End() {
    overlay_.texture = texture_;
    overlay_.covered = Runs(true);
    overlay_.uncovered = Runs(false);
    vertices_ = rects_.Upload({&overlay_.covered}, GL_STATIC_DRAW).back();
}

void UiLayer::Composite() {
    if (vertices_ == 0) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The stored colour is already multiplied by alpha. Multiplying again would darken soft edges:
    // white at half alpha is stored as 0.5 and would add only 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", eng::Vector2(float(width_), float(height_)));
    program_.Set("uLayer", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    rects_.Draw(0, vertices_);
}

}  // namespace golf::ui_render
