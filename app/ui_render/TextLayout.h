#pragma once
// Lays a label out in its rectangle: rich-text runs (<b>, <color=...>, <size=...>, <sprite=N>), word wrap at
// the rectangle's width, lines stacked by the font's line height and the block placed by the alignment.
#include <string>
#include <vector>

#include "app/ui_render/FontAtlas.h"
#include "engine/math/Math.h"

namespace golf::ui_render {

enum class Align { Start, Center, End };

struct TextStyle {
    float pixelSize = 24;
    float unitScale = 1;  // pixels per unit of the label, for <size=...>
    eng::Vector4 color{1, 1, 1, 1};
    FontFace face = FontFace::Regular;
    Align horizontal = Align::Center;
    Align vertical = Align::Center;  // Start is the top
    bool richText = true;
};

struct PlacedGlyph {
    eng::Vector2 min, max;  // pixels from the rectangle's lower-left corner, y up
    eng::Vector2 uv0, uv1;  // uv0 at the glyph's top-left
    eng::Vector4 color;
};

struct PlacedSprite {
    eng::Vector2 min, max;
    int index;  // the inline sprite number
    eng::Vector4 color;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    eng::Vector2 size{0, 0};   // of the laid-out text
    eng::Vector2 caret{0, 0};  // where a caret after the last character stands: x, and the line's bottom
    int lines = 0;
};

TextBlock LayOutText(FontAtlas& atlas, const std::string& text, eng::Vector2 rectSize, const TextStyle& style);

}  // namespace golf::ui_render
