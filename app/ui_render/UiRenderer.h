#pragma once
// Draws every canvas of the world over the 3D view, in canvas sort order and, within a canvas, in hierarchy
// order (later siblings on top): images as shapes or pictures, labels as text, the caret of a focused input
// field, with scroll views clipped to their viewports. Colours come from the model (tints, fades and canvas
// group alpha included), so the interactable look, fades and animated states show as the model has them.
// A kit popup without an animator of its own opens as an animator's "Open" state would.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/render/TextureCache.h"
#include "app/ui_render/AnimatorLook.h"
#include "app/ui_render/Batch2D.h"
#include "app/ui_render/ElementFrame.h"
#include "app/ui_render/FontAtlas.h"

namespace eng {
class Animator;
class World;
class GameObject;
}  // namespace eng

namespace eng::ui {
class RectTransform;
class Image;
class Text;
class Canvas;
}  // namespace eng::ui

namespace golf::ui_render {

struct UiStats {
    int images = 0;
    int texts = 0;
    int canvases = 0;
    int clips = 0;
    int starsLit = 0;
    bool composited = false;  // from the kept layer, the UI standing still
};

class UiRenderer {
public:
    UiRenderer(render::TextureCache& textures, const std::string& fontDir);

    // Lays out the frame's UI (and draws the kept layer when the UI stood still); Present puts it on the bound
    // framebuffer, unless a stretch laid overlay() over the scene already (`laid`).
    void Build(eng::World& world, int width, int height, double now);
    void Present(bool laid = false);
    const render::Overlay* overlay() const { return batch_.overlay(); }
    const UiStats& stats() const { return stats_; }
    FontAtlas& fonts() { return fonts_; }
    render::TextureCache& textures() { return textures_; }
    // Off: the UI is drawn straight every frame, not from the kept layer (the reference the layer must match).
    void SetCaching(bool on) { batch_.SetCaching(on); }

private:
    // An animator's look in force for a subtree: scale about a centre, alpha, and the star count.
    struct Presented {
        eng::Vector2 centre;
        AnimatorLook look;
        int starsSeen = 0;
        eng::Vector2 childScale{1, 1};  // a popup's own blocker only fades; its panel below grows in
    };
    void DrawTree(eng::GameObject& object, const eng::ui::Canvas* owner, double now);
    void DrawChildren(eng::GameObject& object, const eng::ui::Canvas* owner, double now);
    // Pushes the look of the object's animator, or the opening of a kit popup; false when it has neither.
    bool PushLook(eng::GameObject& object, double now);
    void DrawImage(const eng::ui::Image& image);
    void DrawText(const eng::ui::Text& text);
    void DrawCaret(const eng::ui::Text& text, double now);
    void DrawOwnStars(const eng::ui::RectTransform& rt);
    ElementFrame Present(ElementFrame frame) const;
    float PresentedAlpha() const;

    render::TextureCache& textures_;
    FontAtlas fonts_;
    Batch2D batch_;
    UiStats stats_;
    std::vector<Presented> presented_;
    std::set<const eng::GameObject*> clipped_;  // viewports of scroll views met above
    // When each animator was first seen in its shown state, for animators that keep no state time.
    struct Seen {
        std::string state;
        double since = 0;
        int frame = 0;
    };
    std::map<const void*, Seen> seen_;  // by animator, or by kit popup (which opens without one)
    int frame_ = 0;
};

}  // namespace golf::ui_render
