#pragma once
// A popup found by name (Popups::Get), with slots the caller fills before showing it: labels (texts), images
// (sprite names) and buttons (actions). A button slot runs its action and then, with closeOnButton, hides the
// popup. A queued popup waits while another queued popup is on screen and shows when that one hides.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/kit/View.h"

namespace eng::ui {

class Button;
class Image;
class Text;

class Popup : public View {
public:
    ~Popup() override;

    std::string popupName;  // the object's name when empty
    std::vector<Text*> labels;
    std::vector<Image*> images;
    std::vector<Button*> buttons;
    bool queued = false;
    bool closeOnButton = true;

    const std::string& name() const;
    // Sets the labels in order; labels beyond the given texts keep theirs.
    void SetLabels(const std::vector<std::string>& texts);
    void SetLabel(size_t index, std::string text);
    void SetImage(size_t index, std::string sprite);
    void SetButtonAction(size_t index, std::function<void()> action);
    std::vector<std::string> LabelTexts() const;

    void Show() override;
    void Hide() override;
};

}  // namespace eng::ui
