// The options panel and the name editor of the menu.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/scenes/MainMenuSceneParts.h"
#include "game/ui/ClickSoundButton.h"
#include "game/ui/EditNameWindow.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ToggleOptions.h"
#include "game/ui/UI.h"

namespace golf::menu_scene {
namespace {

using eng::ui::Placement;

// Distance between row centres: rows 0 to 3 lie at y 220, 110, 0 and -110. MenuSounds repeats 220,
// 110 and 0 as plain numbers, so a change here must be made there as well.
constexpr float kRowHeight = 110;
constexpr eng::Vector4 kOn{0.2f, 0.75f, 0.3f, 1};

// A toggle with its caption on the left, in a column at x; rows go down from the panel's top.
eng::ui::Toggle& Row(eng::GameObject& panel, const std::string& name, const std::string& caption, float x, int row) {
    // Caption and toggle are placed around x: the caption ends at x + 20 and the toggle begins at
    // x + 40. The right-aligned text therefore stays next to its box whatever its length.
    const float y = 220 - kRowHeight * float(row);
    auto& text = Label(panel, name + "Label", Placement::At({x - 170, y}, {380, 90}), caption);
    text.alignment = eng::ui::TextAnchor::MiddleRight;
    auto& toggle = eng::ui::CreateToggle(panel, name + "Toggle", Placement::At({x + 80, y}, {80, 80}));
    toggle.graphic->color = kOn;
    return toggle;
}

// All four toggles are stored before a listener is added, so no Switch method can run with a
// toggle pointer still unset. The listeners drop the new value, as the Switch methods take no
// argument.
void StoredSettings(eng::GameObject& panel) {
    auto& settings = panel.AddComponent<SettingPanel>();
    settings.soundToggle = &Row(panel, "Sound", "Sound", -450, 0);
    settings.cameraToggle = &Row(panel, "Camera", "Dynamic Camera", -450, 1);
    settings.eliminationToggle = &Row(panel, "Elimination", "Elimination", -450, 2);
    settings.kidsToggle = &Row(panel, "Kids", "Kids Mode", -450, 3);
    settings.soundToggle->onValueChanged.AddListener([&settings](bool) { settings.SwitchSound(); });
    settings.cameraToggle->onValueChanged.AddListener([&settings](bool) { settings.SwitchCamera(); });
    settings.eliminationToggle->onValueChanged.AddListener([&settings](bool) { settings.SwitchElimination(); });
    settings.kidsToggle->onValueChanged.AddListener([&settings](bool) { settings.SwitchKid(); });
}

// Music and effects each have a toggle, a state picture and a state text, all held by
// ToggleOptions. The starting look is put together here first, and the listeners come last so that
// building the panel does not count as a press.
void MenuSounds(eng::GameObject& panel) {
    auto& options = panel.AddComponent<ToggleOptions>();
    options.music = &Row(panel, "Music", "Music", 350, 0);
    options.sound = &Row(panel, "Effects", "Effects", 350, 1);
    // Set without notice, to match the "On" text and the checkmark given to the effects row below.
    options.sound->SetIsOnWithoutNotify(true);
    // The sprite names must be set before the pictures, which are created from them.
    options.toggleOn = "checkmark";
    options.toggleOff = "ring";
    options.imgToggleMusic =
        &eng::ui::CreateImage(panel, "MusicState", Placement::At({560, 220}, {60, 60}), options.toggleOff);
    options.imgToggleSound =
        &eng::ui::CreateImage(panel, "EffectsState", Placement::At({560, 110}, {60, 60}), options.toggleOn);
    options.textMusicToggle = &Label(panel, "MusicStateText", Placement::At({680, 220}, {140, 80}), "Off");
    options.textSoundToggle = &Label(panel, "EffectsStateText", Placement::At({680, 110}, {140, 80}), "On");
    // Needs the music toggle, picture and text in place; it replaces the provisional "Off" look
    // with the current state.
    options.ShowMusicState();
    options.music->onValueChanged.AddListener([&options](bool) { options.ChangeToggle(ToggleOptions::kMusic); });
    // 1 selects the effects row, as kMusic does the music row.
    options.sound->onValueChanged.AddListener([&options](bool) { options.ChangeToggle(1); });

    Label(panel, "VolumeLabel", Placement::At({180, 0}, {200, 90}), "Volume");
    auto& slider = eng::ui::CreateSlider(panel, "SoundSlider", Placement::At({470, 0}, {320, 50}), 0, 1, true);
    // The slider's own image is the dark track; the filled part is a separate object, coloured on
    // the next line.
    slider.gameObject().GetComponent<eng::ui::Image>()->color = {0.15f, 0.2f, 0.3f, 1};
    slider.fillRect->gameObject().GetComponent<eng::ui::Image>()->color = kOn;
    // SoundManager sits on the slider's own object, and its listener passes no value on, only the
    // news that the slider moved.
    auto& volume = slider.gameObject().AddComponent<SoundManager>();
    slider.onValueChanged.AddListener([&volume](float) { volume.SwitchSound(); });
}

}  // namespace

// Fills the panel in two columns, stored settings on the left and sounds on the right, with the
// buttons below. The name popup is looked up by its name at the press, so it may be built after
// this panel, as the scene does.
void BuildOptionsPanel(eng::GameObject& panel, UI& ui) {
    StoredSettings(panel);
    MenuSounds(panel);
    // The text must equal the name given to PopupDesc in BuildEditNamePopup.
    eng::ui::CreateButton(panel, "EditNameButton", Placement::At({350, -200}, {360, 110}), "Edit Name",
                          [] { eng::ui::Popups::Show("EditName"); })
        .gameObject()
        .AddComponent<ClickSoundButton>();
    eng::ui::CreateButton(panel, "CloseOptionsButton", Placement::At({-350, -260}, {300, 110}), "Close",
                          [&ui] { ui.ShowHideOptionsPanel(); })
        .gameObject()
        .AddComponent<ClickSoundButton>();
}

// Builds the popup and ties it to the top bar: the editor holds playerName as _firstName, so that
// text must outlive the popup.
void BuildEditNamePopup(eng::GameObject& canvas, eng::ui::Text& playerName) {
    using eng::ui::PopupDesc;
    eng::ui::Popup& popup =
        eng::ui::CreatePopup(canvas, PopupDesc("EditName").Labels({"Edit Name"}).Button("OK").Button("Cancel"));
    // Buttons do not close this popup by themselves, so OK can leave it open when
    // ChangeNamePressed does not accept the name; Cancel therefore needs its own Hide below.
    popup.closeOnButton = false;
    // The input goes inside the popup's "Panel" child, so it belongs to the window and is shown
    // and hidden with it.
    eng::GameObject& body = popup.transform().Find("Panel")->gameObject();
    auto& input = eng::ui::CreateInputField(body, "NameInput", Placement::At({0, 40}, {700, 110}), "Your name");
    auto& editor = popup.gameObject().AddComponentWith<EditNameWindow>([&](EditNameWindow& e) {
        e.nameInputField = &input;
        // buttons follows the order of the Button calls above: 0 is OK and 1 is Cancel, and the
        // actions below rely on the same order.
        e.confirmButton = popup.buttons[0];
        e.popUpWindow = &popup;
        e._firstName = &playerName;
    });
    // Runs on each edit, not only at the end, so the editor can react while the player is typing.
    input.onValueChanged.AddListener([&editor](const std::string&) { editor.NameWasChanged(); });
    popup.SetButtonAction(0, [&editor] { editor.ChangeNamePressed(); });
    popup.SetButtonAction(1, [&popup] { popup.Hide(); });
}

}  // namespace golf::menu_scene
