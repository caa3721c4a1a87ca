#pragma once
// The player-name editor inside the "EditName" popup. Each opening starts with confirm disabled; every edit
// filters the input by NameFilter and enables confirm once a result is accepted (it stays enabled for the rest
// of the opening). ChangeNamePressed stores the name locally, sends it to the backend and closes the popup; a
// text the rule refuses (an edit after confirm was enabled can make one) is not stored.
#include "engine/core/Component.h"

namespace eng::ui {
class Button;
class InputField;
class Text;
class View;
}  // namespace eng::ui

namespace golf {

class EditNameWindow : public eng::Component {
public:
    eng::ui::InputField* nameInputField = nullptr;
    eng::ui::Button* confirmButton = nullptr;
    eng::ui::View* popUpWindow = nullptr;
    eng::ui::Text* _firstName = nullptr;

    void NameWasChanged();
    void ChangeNamePressed();

    void OnEnable() override;
};

}  // namespace golf
