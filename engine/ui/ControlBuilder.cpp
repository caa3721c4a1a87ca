/*
 * Builds four ready-wired controls out of plain images, texts and elements. Each function creates
 * the root image first, then the children under it, and adds the control component last, because
 * its setup callback stores pointers to those children. The component sits on the root image's
 * object, so the returned reference also leads to the whole subtree through gameObject().
 */
#include "engine/ui/ControlBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng::ui {
namespace {
// Shared by the typed text and the placeholder, which takes the same colour at alpha 0.45, so a
// change here moves both.
constexpr Vector4 kFieldInk{0.08f, 0.1f, 0.18f, 1};
}  // namespace

Toggle& CreateToggle(GameObject& parent, std::string name, const Placement& placement, bool isOn) {
    Image& box = CreateImage(parent, std::move(name), placement, "toggle");
    Image& check = CreateImage(box.gameObject(), "Checkmark", Placement::Stretch(8), "checkmark");
    // The stored pointers are the addresses of the Image components, not of the local references,
    // so they outlast this function.
    Toggle& toggle = box.gameObject().AddComponentWith<Toggle>([&](Toggle& t) {
        t.graphic = &check;
        t.targetGraphic = &box;
    });
    // Comes after the callback, when the toggle already knows its check mark.
    toggle.SetIsOnWithoutNotify(isOn);
    return toggle;
}

Slider& CreateSlider(GameObject& parent, std::string name, const Placement& placement, float minValue, float maxValue,
                     bool wholeNumbers) {
    Image& track = CreateImage(parent, std::move(name), placement, "slider_track");
    GameObject& fillArea = CreateElement(track.gameObject(), "Fill Area");
    Image& fill = CreateImage(fillArea, "Fill", {{0, 0}, {0, 1}, {0, 0}, {0, 0}}, "slider_fill");
    GameObject& handleArea = CreateElement(track.gameObject(), "Handle Slide Area");
    Image& handle = CreateImage(handleArea, "Handle", {{0, 0}, {0, 1}, {0, 0}, {40, 0}}, "slider_handle");
    Slider& slider = track.gameObject().AddComponentWith<Slider>([&](Slider& s) {
        s.minValue = minValue;
        s.maxValue = maxValue;
        s.wholeNumbers = wholeNumbers;
        s.fillRect = fill.rectTransform();
        s.handleRect = handle.rectTransform();
        // The slider lives on the track, but its colour transition tints the knob.
        s.targetGraphic = &handle;
    });
    // Needs the range set above. A slider from 1 to 5 starts at 1, not 0; a caller wanting another
    // start value sets it afterwards.
    slider.SetValueWithoutNotify(minValue);
    return slider;
}

InputField& CreateInputField(GameObject& parent, std::string name, const Placement& placement, std::string placeholder,
                             int characterLimit) {
    Image& box = CreateImage(parent, std::move(name), placement, "input");
    // Dark ink on the light box: the default white text would vanish in it.
    Text& shown = CreateText(box.gameObject(), "Text", Placement::Stretch(10), "");
    shown.color = kFieldInk;
    // Same inset as the text, so the hint lies exactly where typing will appear.
    Text& hint = CreateText(box.gameObject(), "Placeholder", Placement::Stretch(10), std::move(placeholder));
    hint.color = {kFieldInk.r, kFieldInk.g, kFieldInk.b, 0.45f};
    return box.gameObject().AddComponentWith<InputField>([&](InputField& f) {
        f.textComponent = &shown;
        f.placeholder = &hint;
        f.characterLimit = characterLimit;
        f.targetGraphic = &box;
    });
}

ScrollRect& CreateScrollView(GameObject& parent, std::string name, const Placement& placement,
                             LayoutGroup::Kind layout) {
    Image& view = CreateImage(parent, std::move(name), placement, "scroll_view", {1, 1, 1, 0.1f});
    // Content starts at the viewport's top-left corner and grows down (or right) as rows arrive.
    bool across = layout == LayoutGroup::Kind::Horizontal;
    // The two cases differ only in the first two pairs: {0, 0} to {0, 1} is the left edge for a
    // row, {0, 1} to {1, 1} the top edge for a column.
    Placement contentPlace =
        across ? Placement{{0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 1}} : Placement{{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 1}};
    GameObject& content = CreateElement(view.gameObject(), "Content", contentPlace);
    content.AddComponentWith<LayoutGroup>([&](LayoutGroup& g) {
        g.kind = layout;
        g.fitContent = true;
    });
    return view.gameObject().AddComponentWith<ScrollRect>([&](ScrollRect& s) {
        s.content = RectTransform::Of(content);
        // Exactly one axis scrolls; a kind other than Horizontal scrolls vertically.
        s.horizontal = across;
        s.vertical = !across;
    });
}

}  // namespace eng::ui
