/*
 * Edits UTF-8 text a whole character at a time. Typed input, deletions and the public setters all
 * go through Set, which cuts the text to the limit, updates the shown text and placeholder, and
 * then raises onValueChanged if asked. Selection, a press or a direct call gives focus, and Update
 * ignores input without it.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng::ui {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += !IsContinuation(c);
    return n;
}

std::string Truncate(std::string s, int limit) {
    if (limit <= 0) return s;
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // Reached on the first byte of the character past the limit: "aéb" with limit 2 stops at
        // byte 3 and keeps "aé" whole.
        if (n++ == size_t(limit)) {
            s.resize(i);
            break;
        }
    }
    return s;
}

// Drops the trailing bytes and then the lead byte, so a two-byte "é" goes in one step.
void PopCodePoint(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void InputField::Set(std::string value, bool notify) {
    value = Truncate(std::move(value), characterLimit);
    // Compared after the cut, so text that differs only beyond the limit counts as unchanged.
    if (value == text_) return;
    text_ = std::move(value);
    Refresh();
    if (notify) onValueChanged.Raise(text_);
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->CrossFadeAlpha(text_.empty() ? 1.0f : 0.0f, 0);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit.Raise(text_);
}

// A press on a field that is still selected after its edit ended focuses it again.
void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }
void InputField::OnEnable() { Refresh(); }
// Losing the object drops the focus without onEndEdit: listeners may already be gone at a teardown.
void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

void InputField::Update() {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        std::string shorter = text_;
        PopCodePoint(shorter);
        SetText(shorter);
    }
    const std::string& typed = Input::inputString();
    // Focus is checked each round because a line break ends the edit: "ab", a line break and "cd"
    // in one frame adds "ab" and drops the rest.
    for (size_t i = 0; i < typed.size() && focused_;) {
        char c = typed[i];
        size_t len = 1;
        while (i + len < typed.size() && IsContinuation(typed[i + len])) ++len;
        if (c == '\b') {
            std::string shorter = text_;
            PopCodePoint(shorter);
            SetText(shorter);
        } else if (c == '\n' || c == '\r') {
            DeactivateInputField();
        } else if (characterLimit <= 0 || CodePoints(text_) < size_t(characterLimit)) {
            SetText(text_ + typed.substr(i, len));
        }
        i += len;
    }
    if (focused_ && Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace eng::ui
