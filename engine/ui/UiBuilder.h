#pragma once
// A few lines per element for scene builders and tests:
//
//   GameObject& canvas = ui::CreateCanvas(world, "HUD");
//   ui::Button& retry = ui::CreateButton(canvas, "Retry", ui::Placement::At({0, -200}, {300, 100}), "Retry",
//                                        [] { ... });
//   ui::CreateText(canvas, "Title", ui::Placement::Anchored({0.5f, 1}, {0, -80}, {800, 120}), "Level 1");
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace eng {
class World;
}

namespace eng::ui {

class Button;
class Image;
class Text;

struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};  // sizeDelta: the size beyond the anchors' span
    Vector2 pivot{0.5f, 0.5f};

    // Centred on the parent's centre, moved by position.
    static Placement At(Vector2 position, Vector2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
    // Anchored to one point of the parent (0..1 each way), the pivot on the same point.
    static Placement Anchored(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, position, size, anchor};
    }
    // Fills the parent, inset by the margin on every side.
    static Placement Stretch(float margin = 0) { return {{0, 0}, {1, 1}, {0, 0}, {-2 * margin, -2 * margin}}; }
};

GameObject& CreateCanvas(World& world, std::string name, int sortOrder = 0);
GameObject& CreateElement(GameObject& parent, std::string name, const Placement& placement = Placement::Stretch());
Image& CreateImage(GameObject& parent, std::string name, const Placement& placement, std::string sprite = "",
                   Vector4 color = {1, 1, 1, 1});
Text& CreateText(GameObject& parent, std::string name, const Placement& placement, std::string text,
                 float fontSize = 36);
// An image that takes the pointer, with a stretched label child named "Label".
Button& CreateButton(GameObject& parent, std::string name, const Placement& placement, std::string label,
                     std::function<void()> onClick = {});

}  // namespace eng::ui
