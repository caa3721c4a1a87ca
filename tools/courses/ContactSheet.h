#pragma once
// Every hole seen from above in one picture: each hole is built for real in a world (ShotSimulator's), drawn by
// the window's scene renderer from a high camera looking straight down over the course's greens, into an
// offscreen tile of a fixed size, and labelled with its name and par in the UI's font. Needs an OpenGL context,
// which the constructor makes with a small SDL window (so a display, Xvfb in tests).
#include <string>

#include "app/art/Image.h"
#include "app/render/SceneRenderer.h"
#include "app/ui_render/Batch2D.h"
#include "app/ui_render/FontAtlas.h"
#include "app/window/Window.h"
#include "game/play/course/CourseData.h"
#include "tools/courses/TileTarget.h"

namespace golf::courses {

class ContactSheet {
public:
    static constexpr int kTileWidth = 320;
    static constexpr int kTileHeight = 180;

    // Room for `holes` tiles. Throws when there is no display or no OpenGL 3.3 context.
    ContactSheet(int holes, int columns);
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Draws the registered course `course`, whose file parsed as `data`, into the next tile; false and `error`
    // when it cannot be built.
    bool Add(const std::string& course, const CourseData& data, std::string& error);
    const art::Image& image() const { return sheet_; }

private:
    void DrawLabel(const std::string& text);
    void Place(const art::Image& tile);

    Window window_;  // first: the others need its OpenGL context
    render::SceneRenderer scene_;
    ui_render::FontAtlas fonts_;
    ui_render::Batch2D batch_;
    TileTarget target_;
    int columns_;
    int capacity_;  // tiles the sheet was made for
    int placed_ = 0;
    art::Image sheet_;
};

}  // namespace golf::courses
