/*
 * Builds a fixed scene from hard-coded positions, colours and texts to exercise the UI elements in
 * their different states. Build creates the canvas and passes it, or the popup panel on it, to the
 * helpers, which attach their elements as children. Components are then linked to those children
 * by pointer or reference. RegisterUiGallery only hands Build to the world, so nothing is created
 * until the scene is loaded.
 */
#include "app/window/UiGallery.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace golf {

namespace {
namespace ui = eng::ui;
using eng::Vector2;

// Makes a controller with a single state, enough for an animator that has nothing to switch
// between. The name and state are what tell the popup's and the stars' controllers apart.
std::shared_ptr<eng::AnimatorController> Controller(const std::string& name, const std::string& state) {
    auto c = std::make_shared<eng::AnimatorController>(name);
    c->AddState(state, 1.5f);
    return c;
}

void Toggles(eng::GameObject& panel) {
    for (int i = 0; i < 2; ++i) {
        // Boxes 80 wide start 120 apart, at x = 40 and 160, which leaves a gap of 40.
        auto& box = ui::CreateImage(panel, "Toggle" + std::to_string(i),
                                    ui::Placement::Anchored({0, 1}, {40 + 120.0f * float(i), -170}, {80, 80}),
                                    "rounded", {0.95f, 0.95f, 0.95f, 1});
        auto& check =
            ui::CreateImage(box.gameObject(), "Checkmark", ui::Placement::Stretch(10), "check", {0.1f, 0.7f, 0.2f, 1});
        auto& toggle = box.gameObject().AddComponent<ui::Toggle>();
        // The toggle sits on the box but controls the checkmark, so the box stays visible when it
        // is off.
        toggle.graphic = &check;
        // The first is on and the second off, so both looks are on screen; no change listener is
        // told.
        toggle.SetIsOnWithoutNotify(i == 0);
    }
}

void SliderRow(eng::GameObject& panel) {
    auto& track = ui::CreateImage(panel, "Slider", ui::Placement::Anchored({0, 1}, {300, -195}, {420, 30}), "rounded",
                                  {0.3f, 0.3f, 0.4f, 1});
    // Fill and handle each get their own area under the track, so the slider can move one without
    // the other being its child.
    auto& fillArea = ui::CreateElement(track.gameObject(), "FillArea");
    auto& fill = ui::CreateImage(fillArea, "Fill", ui::Placement::Stretch(), "rounded", {1, 0.75f, 0.1f, 1});
    auto& handleArea = ui::CreateElement(track.gameObject(), "HandleArea");
    auto& handle = ui::CreateImage(handleArea, "Handle", ui::Placement::At({0, 0}, {56, 56}), "knob");
    auto& slider = track.gameObject().AddComponent<ui::Slider>();
    // Both parts are linked before the value is set, so the slider already knows them when it
    // receives 0.6.
    slider.fillRect = fill.rectTransform();
    slider.handleRect = handle.rectTransform();
    slider.SetValueWithoutNotify(0.6f);
}

// Builds a white box with dark text inside it; the component goes on the box and edits the child
// text.
void Field(eng::GameObject& panel) {
    auto& box = ui::CreateImage(panel, "NameField", ui::Placement::Anchored({0, 1}, {40, -300}, {680, 90}), "rounded",
                                {1, 1, 1, 1});
    auto& text = ui::CreateText(box.gameObject(), "Text", ui::Placement::Stretch(16), "Golfer", 44);
    text.color = {0.1f, 0.1f, 0.15f, 1};
    text.alignment = ui::TextAnchor::MiddleLeft;
    auto& field = box.gameObject().AddComponent<ui::InputField>();
    field.textComponent = &text;
    // Repeats the string the text element was created with, so the field's own value and the shown
    // text agree.
    field.SetTextWithoutNotify("Golfer");
    // Activated last, after the text component and the value are in place, so the field is shown
    // in its focused state.
    field.ActivateInputField();
}

void List(eng::GameObject& canvas) {
    auto& view =
        ui::CreateImage(canvas, "ScrollView", ui::Placement::Anchored({1, 0.5f}, {-60, 0}, {440, 600}), "panel");
    // Twelve rows at a pitch of 110 make the content 1320 high against a view of 600, so more than
    // half is out of sight. The 12 here and in the loop below must change together.
    auto& content =
        ui::CreateElement(view.gameObject(), "Content", ui::Placement::Anchored({0.5f, 1}, {0, 0}, {440, 12 * 110.0f}));
    // Names count from 0 and labels from 1: the object Row0 reads "Row 1". Odd and even rows
    // differ in colour, which makes scrolling easy to see.
    for (int i = 0; i < 12; ++i) {
        auto& row =
            ui::CreateImage(content, "Row" + std::to_string(i),
                            ui::Placement::Anchored({0.5f, 1}, {0, -20 - 110.0f * float(i)}, {380, 90}), "rounded",
                            i % 2 ? eng::Vector4(0.25f, 0.3f, 0.5f, 1) : eng::Vector4(0.3f, 0.38f, 0.6f, 1));
        ui::CreateText(row.gameObject(), "Label", ui::Placement::Stretch(), "Row " + std::to_string(i + 1), 40);
    }
    auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    scroll.content = content.GetComponent<ui::RectTransform>();
    // The content is exactly as wide as the view, 440, so there is nothing to scroll sideways.
    scroll.horizontal = false;
}

void Stars(eng::GameObject& canvas) {
    auto& panel = ui::CreateImage(canvas, "Stars", ui::Placement::Anchored({0.5f, 0}, {-200, 60}, {760, 260}), "panel");
    ui::CreateText(panel.gameObject(), "Result", ui::Placement::Anchored({0.5f, 1}, {0, -10}, {700, 70}), "Well done",
                   48)
        .font = "DejaVuSans-Bold";
    // The stars stand at x = -200, 0 and 200; at 150 wide they leave gaps of 50.
    for (int i = 0; i < 3; ++i)
        ui::CreateImage(panel.gameObject(), "Star" + std::to_string(i),
                        ui::Placement::Anchored({0.5f, 0}, {-200 + 200.0f * float(i), 30}, {150, 150}), "star",
                        {1, 0.82f, 0.1f, 1});
    auto& animator = panel.gameObject().AddComponent<eng::Animator>();
    // All three stars exist whatever the state; how they appear is left to the animator on their
    // parent panel.
    animator.controller = Controller("FinishView", "TwoStar");
}

void Build(eng::World& world) {
    auto& canvas = ui::CreateCanvas(world, "GalleryCanvas");
    // Created first because it stretches over the whole canvas and the other elements belong on
    // top of it.
    ui::CreateImage(canvas, "Backdrop", ui::Placement::Stretch(), "", {0.55f, 0.75f, 0.9f, 1});
    auto& panel = ui::CreateImage(canvas, "Popup", ui::Placement::Anchored({0, 1}, {60, -60}, {760, 560}), "popup");
    panel.gameObject().AddComponent<eng::Animator>().controller = Controller("Popup", "Open");
    ui::CreateText(panel.gameObject(), "Title", ui::Placement::Anchored({0.5f, 1}, {0, -20}, {700, 80}), "Settings", 60)
        .font = "DejaVuSans-Bold";
    Toggles(panel.gameObject());
    SliderRow(panel.gameObject());
    Field(panel.gameObject());
    ui::CreateButton(panel.gameObject(), "PlayButton", ui::Placement::Anchored({0, 0}, {40, 40}, {320, 110}), "Play");
    auto& locked = ui::CreateButton(panel.gameObject(), "LockedButton",
                                    ui::Placement::Anchored({1, 0}, {-40, 40}, {320, 110}), "Locked");
    // Otherwise built like PlayButton with the same size, so the two looks can be compared side by
    // side.
    locked.SetInteractable(false);
    List(canvas);
    auto& faded =
        ui::CreateText(canvas, "Faded", ui::Placement::Anchored({0.5f, 1}, {330, -40}, {500, 60}), "Half seen", 40);
    // The alpha is set on a group and not in the text colour, so the group's fading is what gets
    // drawn.
    faded.gameObject().AddComponent<ui::CanvasGroup>().alpha = 0.5f;
    Stars(canvas);
    // A countdown dial: a quarter of a disc from the top, clockwise.
    auto& dial = ui::CreateImage(canvas, "Dial", ui::Placement::Anchored({0.5f, 0.5f}, {330, 120}, {200, 200}),
                                 "circle", {1, 0.4f, 0.2f, 1});
    dial.type = ui::Image::Type::Filled;
    dial.fillMethod = ui::Image::FillMethod::Radial360;
    // Origin 2 is the top for a radial fill, and 0.25 of the circle is 90 degrees.
    dial.fillOrigin = 2;
    dial.SetFillAmount(0.25f);
}
}  // namespace

void RegisterUiGallery() {
    // The check keeps a second call from registering the scene again.
    if (!eng::World::HasScene(kUiGalleryScene)) eng::World::RegisterScene(kUiGalleryScene, Build);
}

}  // namespace golf
