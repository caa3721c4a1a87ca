/*
 * Redraws a toggle's sprite and text from its state and passes that state to the matching audio
 * source of UI::instance; the music choice also goes to MenuMusic, from which ShowMusicState
 * redraws the toggle.
 */
#include "game/ui/ToggleOptions.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/AudioSource.h"
#include "game/ui/MenuMusic.h"
#include "game/ui/UI.h"

namespace golf {

void ToggleOptions::ShowState(eng::ui::Image* image, eng::ui::Text* text, bool on) const {
    if (image) image->sprite = on ? toggleOn : toggleOff;
    if (text) text->SetText(on ? "On" : "Off");
}

void ToggleOptions::ShowMusicState() {
    if (music) music->SetIsOnWithoutNotify(MenuMusic::on());
    ShowState(imgToggleMusic, textMusicToggle, MenuMusic::on());
}

void ToggleOptions::ChangeToggle(int idtoggle) {
    UI* ui = UI::instance;
    // Requested before the effects source is switched below, so the click meets it in its previous
    // state.
    if (ui) ui->PlayAudioEffects();
    if (idtoggle != kMusic) {
        const bool on = sound && sound->isOn();
        ShowState(imgToggleSound, textSoundToggle, on);
        if (ui && ui->audioEffects) ui->audioEffects->SetEnabled(on);
        return;
    }
    const bool on = music && music->isOn();
    ShowState(imgToggleMusic, textMusicToggle, on);
    // Stored before the source is looked up, so the choice holds without a menu too.
    MenuMusic::SetOn(on);
    AudioSource* source = ui ? ui->Music : nullptr;
    if (!source) return;
    if (on && !source->isPlaying()) source->SetEnabled(true);
    if (!on && source->isPlaying()) source->SetEnabled(false);
}

}  // namespace golf
