/*
 * Walks the canvases' object trees once per frame and turns each visible image, label and caret
 * into coloured quads for one batch. Build sorts the canvases and calls DrawTree on each, which
 * recurses through DrawChildren and draws parents before their children. On the way down PushLook
 * stacks the animation looks in force, and Present and PresentedAlpha apply that whole stack to
 * every quad's corners and alpha. The stack, the clip set and the statistics start empty each
 * frame, while the times at which states were first seen carry over. Pushes and pops of looks and
 * clips must stay balanced within one DrawTree call, since siblings share them.
 */
#include "app/ui_render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/ui_render/SpriteShapes.h"
#include "app/ui_render/TextLayout.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Popup.h"

namespace golf::ui_render {

namespace {
// The anchor counts row by row through a 3 by 3 grid, so the remainder is the column and the
// quotient in Vertical is the row. Value 5 gives 5 % 3 = 2, End, across and 5 / 3 = 1, Center,
// down.
Align Horizontal(eng::ui::TextAnchor a) {
    int i = int(a) % 3;
    return i == 0 ? Align::Start : i == 1 ? Align::Center : Align::End;
}
Align Vertical(eng::ui::TextAnchor a) {
    int i = int(a) / 3;
    return i == 0 ? Align::Start : i == 1 ? Align::Center : Align::End;
}
// Weight is read from the font's name, and only these two spellings count; any other falls back to
// the regular face in StyleOf.
bool IsBold(const std::string& font) {
    return font.find("Bold") != std::string::npos || font.find("bold") != std::string::npos;
}
// Pixels per canvas unit along the element's own axes.
float PixelsPerUnit(const eng::ui::RectTransform& rt) { return rt.screenScale() * rt.canvasScale().y; }

// Angles are in radians, counter-clockwise from the element's right, and the pivot is measured
// from its centre. The defaults, no sweep and a full amount, are what unfilled and linearly filled
// images pass on.
struct RadialFill {
    float sweep = 0, amount = 1, start = 0;
    bool clockwise = true;
    eng::Vector2 pivot{0, 0};
};

// The radial fills of the engine's images: origins as the phone engines number them.
RadialFill RadialOf(const eng::ui::Image& image, eng::Vector2 half) {
    using M = eng::ui::Image::FillMethod;
    const float pi = 3.14159265f;
    RadialFill r;
    r.amount = std::clamp(image.fillAmount(), 0.0f, 1.0f);
    r.clockwise = image.fillClockwise;
    // Wraps any origin into 0 to 3 so it can index the tables below, negative ones included: -1
    // becomes 3 and 5 becomes 1.
    int o = ((image.fillOrigin % 4) + 4) % 4;
    if (image.fillMethod == M::Radial360) {
        const float starts[4] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
        r.sweep = 2 * pi;
        r.start = starts[o];
    } else if (image.fillMethod == M::Radial180) {
        // Bottom, left, top, right edges: the pivot at the edge's middle, the sweep over the half inside.
        const eng::Vector2 pivots[4] = {{0, -half.y}, {-half.x, 0}, {0, half.y}, {half.x, 0}};
        // The direction from each edge's middle into the element. The sweep starts a quarter turn
        // to one side of it: for the bottom edge, clockwise starts at pi, the left, and passes
        // over the top to the right.
        const float inward[4] = {pi / 2, 0, -pi / 2, pi};
        r.sweep = pi;
        r.pivot = pivots[o];
        r.start = inward[o] + (r.clockwise ? pi / 2 : -pi / 2);
    } else {
        // Bottom-left, top-left, top-right, bottom-right corners; the quadrant's counter-clockwise first edge.
        const eng::Vector2 pivots[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
        // A clockwise fill has to start from the quadrant's other edge, hence the added quarter
        // turn: at the bottom-left corner it starts at pi / 2, pointing up, and closes down
        // towards 0.
        const float first[4] = {0, -pi / 2, pi, pi / 2};
        r.sweep = pi / 2;
        r.pivot = pivots[o];
        r.start = first[o] + (r.clockwise ? pi / 2 : 0);
    }
    return r;
}

// Every quad of this renderer goes through here. Corners keep the frame's order, in which 0 and 2
// are diagonal and 3 lies above 0; a picture of 0 means no texture.
void AddFrame(Batch2D& batch, const ElementFrame& f, const eng::Vector4& color, Shape shape, float radius,
              float thickness, eng::Vector2 uv0 = {0, 0}, eng::Vector2 uv1 = {1, 1}, GLuint picture = 0,
              const RadialFill& fill = {}) {
    Quad q;
    q.fillSweep = fill.sweep;
    q.fillAmount = fill.amount;
    q.fillStart = fill.start;
    q.fillClockwise = fill.clockwise;
    q.fillPivot = fill.pivot;
    for (int i = 0; i < 4; ++i) q.corners[i] = f.corners[size_t(i)];
    q.color = color;
    q.shape = shape;
    q.radius = radius;
    q.thickness = thickness;
    q.uv0 = uv0;
    q.uv1 = uv1;
    batch.Add(q, picture);
}
}  // namespace

// The texture cache is held by reference, so it must outlive the renderer.
UiRenderer::UiRenderer(render::TextureCache& textures, const std::string& fontDir)
    : textures_(textures), fonts_(fontDir) {}

void UiRenderer::DrawImage(const eng::ui::Image& image) {
    auto* rt = image.rectTransform();
    if (!rt) return;
    eng::Vector4 color = image.renderedColor();
    color.a *= PresentedAlpha();
    // Leaving here, before the star branch, means an invisible star image takes no number in the
    // row of stars.
    if (color.a <= 0.001f) return;
    ElementFrame f = Present(FrameOf(*rt));
    SpriteLook look = LookOfSprite(image.sprite);
    // A negative starsLit marks a look without stars. Only the innermost look is asked, so an
    // animator between the result view and its star images would take over their counting.
    if (look.shape == Shape::Star && !presented_.empty() && presented_.back().look.starsLit >= 0) {
        // A result view's star: lit ones pop in gold one after another, the rest stay dim.
        float scale = 1;
        bool lit = false;
        // The index is the order in which star images are met in the hierarchy, so reordering
        // siblings changes which one lights first.
        presented_.back().look.Star(presented_.back().starsSeen++, scale, lit);
        if (lit) {
            eng::Vector2 c = (f.corners[0] + f.corners[2]) * 0.5f;
            for (auto& p : f.corners) p = c + (p - c) * scale;
            ++stats_.starsLit;
        } else {
            color = {0.2f, 0.2f, 0.25f, color.a * 0.6f};
        }
    }
    eng::Vector2 size = f.size();
    if (size.x < 0.5f || size.y < 0.5f) return;
    // Filled images show a share of their area from the fill origin.
    float fill = std::clamp(image.fillAmount(), 0.0f, 1.0f);
    eng::Vector2 uv0{0, 0}, uv1{1, 1};
    using Method = eng::ui::Image::FillMethod;
    bool linear = image.fillMethod == Method::Horizontal || image.fillMethod == Method::Vertical;
    RadialFill radial;
    // Radial fills keep the full frame and leave the cutting to the quad's fill values; linear
    // fills below shrink the frame itself. A share of 1 skips both branches and draws the whole
    // image.
    if (image.type == eng::ui::Image::Type::Filled && fill < 1 && !linear) {
        if (fill <= 0) return;
        radial = RadialOf(image, size * 0.5f);
    } else if (image.type == eng::ui::Image::Type::Filled && fill < 1) {
        if (fill <= 0) return;
        bool vertical = image.fillMethod == eng::ui::Image::FillMethod::Vertical;
        bool fromEnd = image.fillOrigin == 1;
        if (vertical) {
            // Frame coordinates run upwards but v runs downwards from the top, so the texture
            // range is cut at the opposite end. With a share of 0.25 and a height of 100, filling
            // from the top keeps y 75 to 100 with v 0 to 0.25, and from the bottom y 0 to 25 with
            // v 0.75 to 1.
            f = fromEnd ? f.Sub({0, size.y * (1 - fill)}, size) : f.Sub({0, 0}, {size.x, size.y * fill});
            if (fromEnd)
                uv0.y = 0, uv1.y = fill;
            else
                uv0.y = 1 - fill;
        } else {
            f = fromEnd ? f.Sub({size.x * (1 - fill), 0}, size) : f.Sub({0, 0}, {size.x * fill, size.y});
            if (fromEnd)
                uv0.x = 1 - fill;
            else
                uv1.x = fill;
        }
        // From here on, corner radius and line thickness follow the visible part, not the full
        // element.
        size = f.size();
    }
    float shortSide = std::min(size.x, size.y);
    // A found picture is drawn with the image's own colour and returns before base tint, lip and
    // rim. When the cache has no texture for the sprite, a plain rounded rectangle takes its
    // place.
    if (look.picture) {
        if (GLuint tex = textures_.Find(image.sprite)) {
            AddFrame(batch_, f, color, Shape::Picture, 0, 0, uv0, uv1, tex, radial);
            ++stats_.images;
            return;
        }
        look = {Shape::RoundedRect, 0.18f, 0, false};
    }
    // The cap keeps large panels from getting overly round corners, and it grows with the screen
    // scale. An outline is at least 1.5 pixels thick so it does not vanish on small elements;
    // thickness 0 goes with looks that have no outline share.
    float radius = std::min(look.radiusShare * shortSide, 56.0f * rt->screenScale());
    float thickness = look.thicknessShare > 0 ? std::max(look.thicknessShare * shortSide, 1.5f) : 0.0f;
    color *= look.base;
    if (look.raised) {
        // The lip: the same shape, darker, a little lower.
        ElementFrame lip = f;
        // Corner 0 minus corner 3, divided by the height, is one pixel downwards along the
        // element's own axis, so the lip follows a rotated element. It drops by 7% of the height
        // but at least 2 pixels: 7 pixels for a height of 100.
        eng::Vector2 down = (f.corners[0] - f.corners[3]) / std::max(size.y, 1.0f) * std::max(2.0f, size.y * 0.07f);
        for (auto& p : lip.corners) p += down;
        AddFrame(batch_, lip, {color.r * 0.55f, color.g * 0.55f, color.b * 0.6f, color.a}, look.shape, radius, 0);
    }
    // Added after the lip, which has to stay underneath, and before the rim, which lies on top.
    AddFrame(batch_, f, color, look.shape, radius, thickness, {0, 0}, {1, 1}, 0, radial);
    if (look.rim)
        AddFrame(batch_, f, {1, 1, 1, color.a * 0.35f}, look.shape, radius, std::max(2.0f, shortSide * 0.012f));
    ++stats_.images;
}

namespace {
// Sizes end up in screen pixels: a font size of 20 at 2 pixels per unit and a present scale of
// 0.75 gives 30.
TextStyle StyleOf(const eng::ui::Text& text, const eng::ui::RectTransform& rt, float presentScale) {
    TextStyle style;
    style.unitScale = PixelsPerUnit(rt) * presentScale;
    style.pixelSize = text.fontSize * style.unitScale;
    style.color = text.renderedColor();
    style.face = IsBold(text.font) ? FontFace::Bold : FontFace::Regular;
    style.horizontal = Horizontal(text.alignment);
    style.vertical = Vertical(text.alignment);
    style.richText = text.richText;
    return style;
}
}  // namespace

void UiRenderer::DrawText(const eng::ui::Text& text) {
    auto* rt = text.rectTransform();
    if (!rt || text.text.empty()) return;
    ElementFrame laid = FrameOf(*rt), f = Present(laid);
    // Layout runs in the presented frame, so the font has to shrink or grow by the same factor or
    // lines would wrap differently during an animation. A frame of 40 pixels shown at 30 gives
    // 0.75; a zero height falls back to 1 instead of dividing by it.
    float presentScale = laid.size().y > 0 ? f.size().y / laid.size().y : 1;
    TextStyle style = StyleOf(text, *rt, presentScale);
    style.color.a *= PresentedAlpha();
    eng::Vector4 color = style.color;
    if (color.a <= 0.001f || style.pixelSize < 2) return;
    TextBlock block = LayOutText(fonts_, text.text, f.size(), style);
    // Light labels get a soft drop shadow so they stay legible over a bright course.
    float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // The label's own colour decides, not that of single glyphs: white reaches 1 and yellow about
    // 0.89, while pure green stays at 0.587 and gets no shadow. All shadows are added before any
    // glyph, so none darkens a neighbouring letter.
    if (luminance > 0.6f) {
        // Right and down, since y grows upwards here; 44 pixel text is offset by 2 pixels.
        eng::Vector2 offset = eng::Vector2(1, -1) * std::max(1.0f, style.pixelSize / 22.0f);
        for (const PlacedGlyph& g : block.glyphs)
            AddFrame(batch_, f.Sub(g.min + offset, g.max + offset), {0, 0, 0, g.color.a * 0.55f}, Shape::Glyph, 0, 0,
                     g.uv0, g.uv1);
    }
    for (const PlacedGlyph& g : block.glyphs) {
        AddFrame(batch_, f.Sub(g.min, g.max), g.color, Shape::Glyph, 0, 0, g.uv0, g.uv1);
    }
    // Icons take the label's alpha so they fade along with it, but not its tint.
    for (const PlacedSprite& s : block.sprites) {
        // Inline sprites are the currency icons: 0 cash (gold coin), 1 gold bars (a bar), others a star.
        ElementFrame sf = f.Sub(s.min, s.max);
        if (s.index == 0)
            AddFrame(batch_, sf, {1, 0.8f, 0.1f, color.a}, Shape::Ellipse, 0, 0);
        else if (s.index == 1)
            AddFrame(batch_, sf, {1, 0.85f, 0.2f, color.a}, Shape::RoundedRect, 3, 0);
        else
            AddFrame(batch_, sf, {1, 0.85f, 0.1f, color.a}, Shape::Star, 0, 0);
    }
    ++stats_.texts;
}

// Centres are stored as laid out, without outer looks applied, so the order matters. A point at 10
// with an inner centre 8 and an outer centre 0, both scaling by 0.5, goes to 9 and then 4.5; the
// other way round it would land at 6.5.
ElementFrame UiRenderer::Present(ElementFrame f) const {
    // Innermost animator first: each scales what lies below it about its own centre.
    for (auto it = presented_.rbegin(); it != presented_.rend(); ++it)
        for (auto& p : f.corners) p = it->centre + (p - it->centre) * it->look.scale;
    return f;
}

// Nested fades multiply, so two looks at 0.5 leave 0.25; with no look in force the result is 1.
float UiRenderer::PresentedAlpha() const {
    float a = 1;
    for (const auto& p : presented_) a *= p.look.alpha;
    return a;
}

// The caret shows during the first half of each second of now. Empty text is laid out too, because
// an empty field still needs a caret position.
void UiRenderer::DrawCaret(const eng::ui::Text& text, double now) {
    auto* rt = text.rectTransform();
    if (!rt || std::fmod(now, 1.0) >= 0.5) return;  // blinks twice a second
    ElementFrame f = Present(FrameOf(*rt));
    TextStyle style = StyleOf(text, *rt, 1);
    style.color.a *= PresentedAlpha();
    if (style.pixelSize < 2) return;
    TextBlock block = LayOutText(fonts_, text.text, f.size(), style);
    float h = style.pixelSize;
    float w = std::max(1.5f, h * 0.08f);
    eng::Vector2 at = block.caret;
    AddFrame(batch_, f.Sub({at.x + 1, at.y}, {at.x + 1 + w, at.y + h}), style.color, Shape::RoundedRect, 0, 0);
}

// Reads the top of the look stack, so it may be called only while the view's own look is still
// pushed. For a view of 400 by 200 the side is min(28, 48) = 28, and the centres lie at x 165, 200
// and 235, the middle one 5.6 higher.
void UiRenderer::DrawOwnStars(const eng::ui::RectTransform& rt) {
    // A result view without star images of its own still shows its stars: three in a row across its upper part.
    ElementFrame f = Present(FrameOf(rt));
    eng::Vector2 size = f.size();
    float side = std::min(size.y * 0.14f, size.x * 0.12f);
    for (int i = 0; i < 3; ++i) {
        float scale = 1;
        bool lit = false;
        presented_.back().look.Star(i, scale, lit);
        eng::Vector2 centre{size.x * 0.5f + float(i - 1) * side * 1.25f, size.y * 0.62f + (i == 1 ? side * 0.2f : 0)};
        float half = side * 0.5f * (lit ? scale : 1);
        eng::Vector4 color = lit ? eng::Vector4(1, 0.82f, 0.1f, PresentedAlpha())
                                 : eng::Vector4(0.15f, 0.15f, 0.2f, 0.6f * PresentedAlpha());
        AddFrame(batch_, f.Sub(centre - eng::Vector2(half), centre + eng::Vector2(half)), color, Shape::Star, 0, 0);
        if (lit) ++stats_.starsLit;
    }
}

void UiRenderer::DrawChildren(eng::GameObject& object, const eng::ui::Canvas* owner, double now) {
    for (eng::Transform* child : object.transform().children()) DrawTree(child->gameObject(), owner, now);
}

// An enabled animator wins over a popup, and a disabled one counts as absent. On true the caller
// must pop the look once the subtree is drawn.
bool UiRenderer::PushLook(eng::GameObject& object, double now) {
    auto* rt = object.GetComponent<eng::ui::RectTransform>();
    auto* animator = object.GetComponent<eng::Animator>();
    if (animator && !animator->enabled()) animator = nullptr;
    auto* popup = animator ? nullptr : object.GetComponent<eng::ui::Popup>();
    if (!rt || (!animator && !popup)) return false;
    // The address serves only as a map key and is never followed, so an entry may outlive its
    // object until Build sweeps it.
    const void* key = animator ? static_cast<const void*>(animator) : static_cast<const void*>(popup);
    std::string state = animator ? AnimatorLook::StateOf(*animator) : "Open";
    Seen& seen = seen_[key];
    // A change of state restarts the clock, while the same state keeps its start time. First seen
    // at 12.0 and drawn at 12.3, it has run for 0.3 seconds.
    if (seen.state != state) seen = {state, now, frame_};
    seen.frame = frame_;
    // An animator that names its current state keeps its own time; for others, and for popups, the
    // time since first sight stands in.
    bool ownTime = animator && !animator->currentStateName().empty();
    float t = ownTime ? animator->stateTime() : float(now - seen.since);
    std::string controller = animator && animator->controller ? animator->controller->name() : "";
    ElementFrame f = FrameOf(*rt);
    AnimatorLook look = AnimatorLook::Of(controller, state, t);
    // DrawTree puts this scale back before it visits the children, so a popup's own graphics stay
    // at full size while what lies below them grows.
    eng::Vector2 childScale = look.scale;
    if (popup) look.scale = {1, 1};
    presented_.push_back({(f.corners[0] + f.corners[2]) * 0.5f, look, 0, childScale});
    return true;
}

// The order of steps matters: the look is pushed before the object's own graphics, clipping starts
// after them and ends before own stars and caret, and the look is popped last.
void UiRenderer::DrawTree(eng::GameObject& object, const eng::ui::Canvas* owner, double now) {
    if (!object.activeInHierarchy()) return;
    // A nested canvas that sorts on its own is drawn in its own turn.
    if (auto* c = object.GetComponent<eng::ui::Canvas>(); c && c != owner && c->overrideSorting) return;
    bool pushedLook = PushLook(object, now);
    const eng::ui::InputField* field = nullptr;
    // Graphics are drawn in component order. A scroll view only notes its viewport here, which
    // works because the children, the viewport among them, are visited later in this call.
    for (const auto& component : object.components()) {
        if (component->destroyed() || !component->enabled()) continue;
        if (auto* image = dynamic_cast<const eng::ui::Image*>(component.get()))
            DrawImage(*image);
        else if (auto* label = dynamic_cast<const eng::ui::Text*>(component.get()))
            DrawText(*label);
        else if (auto* scroll = dynamic_cast<const eng::ui::ScrollRect*>(component.get()))
            clipped_.insert(scroll->viewport ? &scroll->viewport->gameObject() : &object);
        else if (auto* input = dynamic_cast<const eng::ui::InputField*>(component.get()))
            field = input;
    }
    if (pushedLook) presented_.back().look.scale = presented_.back().childScale;
    // A scroll view shows its content only inside its viewport.
    bool clip = clipped_.count(&object) > 0;
    // Without a rect transform nothing is pushed, and clearing the flag keeps the later PopClip
    // from removing an outer clip.
    if (clip) {
        if (auto* rt = object.GetComponent<eng::ui::RectTransform>()) {
            eng::ui::Rect r = rt->screenRect();
            batch_.PushClip(r.min, r.size);
            ++stats_.clips;
        } else {
            clip = false;
        }
    }
    DrawChildren(object, owner, now);
    if (clip) batch_.PopClip();
    // Whether the view has star images of its own is known only after its children are drawn. The
    // rect transform is there because PushLook returns true only with one.
    if (pushedLook && presented_.back().look.starsLit >= 0 && presented_.back().starsSeen == 0)
        DrawOwnStars(*object.GetComponent<eng::ui::RectTransform>());
    // Drawn after the children so that the caret lies over the field's text.
    if (field && field->isFocused() && field->textComponent && field->textComponent->gameObject().activeInHierarchy())
        DrawCaret(*field->textComponent, now);
    if (pushedLook) presented_.pop_back();
}

void UiRenderer::Build(eng::World& world, int width, int height, double now) {
    stats_ = {};
    presented_.clear();
    clipped_.clear();
    ++frame_;
    // Root canvases and those that sort on their own each get a turn; other nested canvases are
    // drawn as part of their parent's tree. The stable sort keeps canvases of equal order in the
    // sequence they were found, so they do not swap places between frames.
    std::vector<eng::ui::Canvas*> canvases;
    for (auto* c : world.FindObjectsOfType<eng::ui::Canvas>())
        if (c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting)) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto* a, auto* b) { return a->effectiveSortOrder() < b->effectiveSortOrder(); });
    batch_.Begin(width, height, &fonts_, &textures_);
    for (auto* c : canvases) {
        DrawTree(c->gameObject(), c, now);
        ++stats_.canvases;
    }
    batch_.End();
    // Read after End, once the batch has been finished for this frame.
    stats_.composited = batch_.composited();
    // Animators not drawn this frame (hidden or destroyed) start afresh when they show again.
    for (auto it = seen_.begin(); it != seen_.end();) it = it->second.frame == frame_ ? std::next(it) : seen_.erase(it);
}

void UiRenderer::Present(bool laid) { batch_.Present(laid); }

}  // namespace golf::ui_render
