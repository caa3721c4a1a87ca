#pragma once
// How an Image's sprite name is drawn. Names the UI renderer draws as shapes (case does not matter):
//   ""                                    a plain rectangle of the colour
//   "panel", "rounded", "button", "background", "popup", "frame"   a rounded rectangle
//   "circle", "dot", "knob", "disc"       a filled ellipse
//   "ring", "powercircle"                 an outlined ellipse
//   "star"                                a five-pointed star
//   "arrow", "ballarrow"                  an arrow pointing along the element's up axis
//   "chevron", "triangle", "frontarrow"   a filled triangle pointing up
//   "band", "pullback"                    a band narrowing downwards
//   "check", "checkmark"                  a check mark
//   "outline"                             a rounded rectangle's outline
// Any other name is a picture of the generated art ("ball/3", "flag", ...), else a rounded rectangle.
#include <string>

#include "app/ui_render/Shape.h"

namespace golf::ui_render {

struct SpriteLook {
    Shape shape = Shape::RoundedRect;
    float radiusShare = 0;     // corner radius as a share of the shorter side
    float thicknessShare = 0;  // outline width as a share of the shorter side; 0 fills
    bool picture = false;      // draw the named art
};

SpriteLook LookOfSprite(const std::string& sprite);

}  // namespace golf::ui_render
