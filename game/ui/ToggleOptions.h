#pragma once
// The menu's music and sound-effect toggles: each shows its on or off sprite and text, and switches the menu's
// music source or its effects source. The music's choice holds for the session (MenuMusic).
#include <string>

#include "engine/core/Component.h"

namespace eng::ui {
class Image;
class Text;
class Toggle;
}  // namespace eng::ui

namespace golf {

class ToggleOptions : public eng::Component {
public:
    static constexpr int kMusic = 0;  // any other id is the sound effects

    eng::ui::Toggle* music = nullptr;
    eng::ui::Toggle* sound = nullptr;
    eng::ui::Image* imgToggleMusic = nullptr;
    eng::ui::Image* imgToggleSound = nullptr;
    std::string toggleOn = "toggle_on";
    std::string toggleOff = "toggle_off";
    eng::ui::Text* textMusicToggle = nullptr;
    eng::ui::Text* textSoundToggle = nullptr;

    void ChangeToggle(int idtoggle);
    // Shows the music toggle as the session left it, changing nothing else.
    void ShowMusicState();

private:
    void ShowState(eng::ui::Image* image, eng::ui::Text* text, bool on) const;
};

}  // namespace golf
