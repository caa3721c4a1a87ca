#pragma once
// How an Image's sprite name is drawn. Names the UI renderer draws as shapes (case, '_', '-' and spaces do not
// matter):
//   ""                                    a plain rectangle of the colour
//   "rounded", "background", "frame"     a rounded rectangle
//   "panel", "popup"                      a rounded navy panel with a light rim (white labels read on it)
//   "button"                              a raised blue button
//   "circle", "dot", "knob", "disc", "ball_life"   a filled ellipse
//   "ring", "powercircle"                 an outlined ellipse
//   "star"                                a five-pointed star
//   "arrow", "ballarrow"                  an arrow pointing along the element's up axis
//   "chevron", "triangle", "frontarrow"   a filled triangle pointing up
//   "band", "pullback"                    a band narrowing downwards
//   "check", "checkmark"                  a check mark
//   "outline"                             a rounded rectangle's outline
// Any other name is a picture of the generated art ("ball/3", "flag", ...), else a rounded rectangle.
// Like a sprite's own pixels, a look's base colour is multiplied by the Image's colour.
#include <string>

#include "app/ui_render/Shape.h"
#include "engine/math/Math.h"

namespace golf::ui_render {

struct SpriteLook {
    Shape shape = Shape::RoundedRect;
    float radiusShare = 0;     // corner radius as a share of the shorter side
    float thicknessShare = 0;  // outline width as a share of the shorter side; 0 fills
    bool picture = false;      // draw the named art
    eng::Vector4 base{1, 1, 1, 1};
    bool raised = false;  // a darker lip under it, as a pressable thing has
    bool rim = false;     // a light outline around it
};

SpriteLook LookOfSprite(const std::string& sprite);

}  // namespace golf::ui_render
