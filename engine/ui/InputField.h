#pragma once
// A one-line text input. A press on it selects it and gives it focus; a press elsewhere takes the focus away
// and ends the edit. While focused it takes the frame's typed characters (Input::inputString): '\b' or the
// Backspace key deletes the last character, '\n' or the Return key ends the edit. characterLimit counts
// characters (UTF-8 code points); 0 means none. onValueChanged fires on every change, onEndEdit when the edit ends.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Graphic;
class Text;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    Text* textComponent = nullptr;   // shows the text
    Graphic* placeholder = nullptr;  // shown while the text is empty
    int characterLimit = 0;
    Multicast<const std::string&> onValueChanged;
    Multicast<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; a text equal to the current one changes nothing and notifies no one.
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string value, bool notify);
    void Refresh();
    std::string text_;
    bool focused_ = false;
};

}  // namespace eng::ui
