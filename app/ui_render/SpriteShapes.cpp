/*
 * Chooses how a sprite is drawn from its name alone: the name is reduced to lower case without
 * separators and compared whole with a list of known looks. A name that matches none of them
 * becomes a picture.
 */
#include "app/ui_render/SpriteShapes.h"

#include <algorithm>
#include <cctype>

namespace golf::ui_render {

SpriteLook LookOfSprite(const std::string& sprite) {
    // "power_circle", "PowerCircle" and "power-circle" name the same look.
    std::string s;
    for (unsigned char c : sprite)
        if (c != '_' && c != '-' && c != ' ') s += char(std::tolower(c));
    // An element without a sprite gets a plain rectangle with square corners.
    if (s.empty()) return {Shape::RoundedRect, 0, 0, false};
    if (s == "rounded" || s == "background" || s == "frame") return {Shape::RoundedRect, 0.18f, 0, false};
    // Names compared here must be written in lower case without separators, or they can never
    // match s.
    if (s == "panel" || s == "popup") {
        SpriteLook l{Shape::RoundedRect, 0.08f, 0, false};
        l.base = {0.13f, 0.17f, 0.32f, 0.96f};
        l.rim = true;
        return l;
    }
    if (s == "button") {
        SpriteLook l{Shape::RoundedRect, 0.3f, 0, false};
        l.base = {0.16f, 0.62f, 0.96f, 1};
        l.raised = true;
        return l;
    }
    if (s == "outline") return {Shape::RoundedRect, 0.18f, 0.06f, false};
    if (s == "circle" || s == "dot" || s == "knob" || s == "disc" || s == "balllife")
        return {Shape::Ellipse, 0, 0, false};
    if (s == "ring" || s == "powercircle") return {Shape::Ellipse, 0, 0.08f, false};
    if (s == "star") return {Shape::Star, 0, 0, false};
    if (s == "arrow" || s == "ballarrow") return {Shape::Arrow, 0, 0, false};
    if (s == "chevron" || s == "triangle" || s == "frontarrow") return {Shape::Chevron, 0, 0, false};
    if (s == "band" || s == "pullback") return {Shape::Band, 0, 0, false};
    if (s == "check" || s == "checkmark") return {Shape::Check, 0, 0, false};
    // Matching is exact, so a name like "button2" also ends up here and not at the button look.
    SpriteLook picture{Shape::Picture, 0, 0, true};
    return picture;
}

}  // namespace golf::ui_render
