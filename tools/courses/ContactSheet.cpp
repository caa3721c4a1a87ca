#include "tools/courses/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "app/ui_render/TextLayout.h"
#include "engine/core/World.h"
#include "tools/courses/ShotSimulator.h"

namespace golf::courses {
namespace {

constexpr float kFieldOfView = 30;  // narrow, so the view from high above is nearly flat
constexpr float kMargin = 1.15f;    // room around the greens
constexpr float kLabelHeight = 30;  // pixels of the strip along the tile's bottom
constexpr int kLabelPixels = 22;
constexpr int kGap = 4;  // pixels between tiles
const eng::Vector4 kSheetColour{0.12f, 0.12f, 0.14f, 1};

// Straight down on the greens' bounds, all of them inside the part of a tile of that aspect above the share of its
// height that the label covers.
render::SceneCamera FramingCamera(const CourseData& data, float aspect, float labelShare) {
    eng::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    float top = -1e9f;
    for (const GreenData& g : data.greens)
        for (const eng::Vector2& p : g.outline) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            top = std::max(top, g.HeightAt(p));
        }
    const eng::Vector2 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f * kMargin;
    const float tanHalf = std::tan(glm::radians(kFieldOfView) * 0.5f);
    const float distance = std::max(half.y / ((1 - labelShare) * tanHalf), half.x / (aspect * tanHalf));
    // The view's centre moves down by the label's share, so the greens centre in the part above it.
    const float shift = distance * tanHalf * labelShare;
    render::SceneCamera camera;
    camera.fieldOfView = kFieldOfView;
    // Forward turned from +z to straight down leaves +z pointing up the tile and +x to its right.
    camera.rotation = eng::LookRotation({0, -1, 0}, eng::vec3::forward);
    camera.position = {centre.x, top + distance, centre.y - shift};
    camera.nearClip = std::max(0.1f, distance * 0.05f);
    camera.farClip = distance * 4 + 100;
    return camera;
}

}  // namespace

ContactSheet::ContactSheet(int holes, int columns)
    : window_("golf-courses sheet", kTileWidth, kTileHeight, false),
      fonts_(GOLF_FONT_DIR),
      target_(kTileWidth, kTileHeight),
      columns_(std::max(1, std::min(columns, holes))),
      capacity_(std::max(0, holes)) {
    const int rows = (holes + columns_ - 1) / columns_;
    sheet_ = art::Image(columns_ * (kTileWidth + kGap) + kGap, rows * (kTileHeight + kGap) + kGap);
    sheet_.Fill(kSheetColour);
}

bool ContactSheet::Add(const std::string& course, const CourseData& data, std::string& error) {
    if (placed_ >= capacity_) {
        error = "the sheet has no tile left";
        return false;
    }
    ShotSimulator sim(course);
    if (!sim.ok()) {
        error = sim.error();
        return false;
    }
    target_.Bind();
    const float aspect = float(kTileWidth) / float(kTileHeight);
    scene_.Render(sim.world(), FramingCamera(data, aspect, kLabelHeight / kTileHeight), kTileWidth, kTileHeight,
                  sim.time());
    DrawLabel(course + "  par " + std::to_string(data.par));
    Place(target_.Read());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void ContactSheet::DrawLabel(const std::string& text) {
    ui_render::TextStyle style;
    style.pixelSize = kLabelPixels;
    style.face = ui_render::FontFace::Bold;
    style.richText = false;
    const eng::Vector2 strip{float(kTileWidth), kLabelHeight};
    const ui_render::TextBlock block = ui_render::LayOutText(fonts_, text, strip, style);
    batch_.Begin(kTileWidth, kTileHeight, &fonts_, nullptr);
    batch_.AddRect({0, 0}, strip, {0, 0, 0, 0.65f});
    for (const ui_render::PlacedGlyph& g : block.glyphs) {
        ui_render::Quad q;
        q.corners[0] = g.min;
        q.corners[1] = {g.max.x, g.min.y};
        q.corners[2] = g.max;
        q.corners[3] = {g.min.x, g.max.y};
        q.uv0 = g.uv0;
        q.uv1 = g.uv1;
        q.color = g.color;
        q.shape = ui_render::Shape::Glyph;
        batch_.Add(q);
    }
    batch_.End();
    batch_.Present();
}

void ContactSheet::Place(const art::Image& tile) {
    const int x0 = kGap + (placed_ % columns_) * (kTileWidth + kGap);
    const int y0 = kGap + (placed_ / columns_) * (kTileHeight + kGap);
    ++placed_;
    const size_t row = size_t(tile.width) * 4;
    for (int y = 0; y < tile.height; ++y)
        std::copy_n(&tile.rgba[size_t(y) * row], row, &sheet_.rgba[(size_t(y0 + y) * sheet_.width + x0) * 4]);
}

}  // namespace golf::courses
