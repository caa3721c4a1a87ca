#pragma once
// The controls in a few lines each, wired the way the event system expects (see UiBuilder.h for the basics):
//
//   auto& sound = ui::CreateToggle(panel, "SoundToggle", ui::Placement::At({0, 100}, {80, 80}), true);
//   auto& volume = ui::CreateSlider(panel, "SoundSlider", ui::Placement::At({0, 0}, {400, 40}), 0, 1, true);
//   auto& name = ui::CreateInputField(panel, "NameInput", ui::Placement::At({0, -100}, {600, 100}), "Your name", 14);
//   auto& list = ui::CreateScrollView(panel, "Leaders", ui::Placement::Stretch(20));
//   ui::CreateText(*list.content->gameObject(), "Row", ui::Placement::At({0, 0}, {0, 100}), "1. Ann");
#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"

namespace eng::ui {

class InputField;
class ScrollRect;
class Slider;
class Toggle;

// A box with a check mark child "Checkmark" shown while on.
Toggle& CreateToggle(GameObject& parent, std::string name, const Placement& placement, bool isOn = false);
// A track with a "Fill Area/Fill" bar and a "Handle Slide Area/Handle" knob.
Slider& CreateSlider(GameObject& parent, std::string name, const Placement& placement, float minValue = 0,
                     float maxValue = 1, bool wholeNumbers = false);
// A box with a "Text" child showing the text and a "Placeholder" child shown while it is empty.
InputField& CreateInputField(GameObject& parent, std::string name, const Placement& placement,
                             std::string placeholder = "", int characterLimit = 0);
// A viewport with a "Content" child laid out by a LayoutGroup that grows to fit; scrolls along that layout.
ScrollRect& CreateScrollView(GameObject& parent, std::string name, const Placement& placement,
                             LayoutGroup::Kind layout = LayoutGroup::Kind::Vertical);

}  // namespace eng::ui
