#pragma once
// The shapes the UI pass draws without a picture, each as a signed distance in the fragment shader so edges
// stay smooth at any size and rotation.
namespace golf::ui_render {

enum class Shape : int {
    Picture = 0,      // textured by an image
    Glyph = 1,        // coverage from the font atlas
    RoundedRect = 2,  // param: corner radius; thickness > 0 draws only the outline
    Ellipse = 3,      // thickness > 0 draws a ring
    Star = 4,
    Arrow = 5,  // pointing up: a head and a stem
    Check = 6,
    Chevron = 7,  // a filled triangle pointing up
    Band = 8,     // narrows from the top to the bottom: the pull-back band
};

}  // namespace golf::ui_render
