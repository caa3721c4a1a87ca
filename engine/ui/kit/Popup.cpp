/*
 * Fills a popup's slots and ties showing and hiding to the queue and log in Popups. Show either
 * joins the queue or appears and is logged; hiding a queued popup that was on screen lets the next
 * one through.
 */
#include "engine/ui/kit/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Popups.h"

namespace eng::ui {

// The waiting queue holds plain pointers, so a destroyed popup has to leave it.
Popup::~Popup() { Popups::Forget(*this); }

const std::string& Popup::name() const { return popupName.empty() ? gameObject().name() : popupName; }

void Popup::SetLabels(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size() && i < labels.size(); ++i)
        if (labels[i]) labels[i]->text = texts[i];
}

void Popup::SetLabel(size_t index, std::string text) {
    if (index < labels.size() && labels[index]) labels[index]->text = std::move(text);
}

void Popup::SetImage(size_t index, std::string sprite) {
    if (index < images.size() && images[index]) images[index]->sprite = std::move(sprite);
}

void Popup::SetButtonAction(size_t index, std::function<void()> action) {
    if (index >= buttons.size() || !buttons[index]) return;
    // Clearing first makes a second call replace the action instead of adding another.
    buttons[index]->onClick.Clear();
    buttons[index]->onClick.AddListener([this, action = std::move(action)] {
        if (action) action();
        if (closeOnButton) Hide();
    });
}

std::vector<std::string> Popup::LabelTexts() const {
    std::vector<std::string> out;
    for (Text* t : labels) out.push_back(t ? t->text : std::string());
    return out;
}

void Popup::Show() {
    if (queued && Popups::Enqueue(*this)) return;
    View::Show();
    Popups::Displayed(*this);
}

void Popup::Hide() {
    // Read before View::Hide changes it: hiding an already hidden popup must not release a waiting
    // one.
    bool wasVisible = isVisible();
    View::Hide();
    if (wasVisible && queued) Popups::Closed(*this);
}

}  // namespace eng::ui
