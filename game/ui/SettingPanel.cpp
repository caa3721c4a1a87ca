/*
 * Copies stored integers into the toggles without raising their change events, and copies a
 * toggle's state back when its switch method runs; a null toggle is skipped both ways.
 */
#include "game/ui/SettingPanel.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "game/profile/PrefKeys.h"

namespace golf {
namespace {

using eng::PlayerPrefs;
using K = PrefKeys;

void Show(eng::ui::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}
void Store(std::string_view key, const eng::ui::Toggle* toggle) {
    if (toggle) PlayerPrefs::SetInt(key, toggle->isOn() ? 1 : 0);
}

}  // namespace

void SettingPanel::OnEnable() {
    // Any positive value counts as on here, while the next two need exactly 1; a missing key reads
    // as 1, so these three start on.
    Show(soundToggle, PlayerPrefs::GetInt(K::SoundFX, 1) > 0);
    Show(cameraToggle, PlayerPrefs::GetInt(K::CinemaVal, 1) == 1);
    Show(eliminationToggle, PlayerPrefs::GetInt(K::EliminationVal, 1) == 1);
    // The key's presence is what counts: even a stored 0 would show kids mode as on.
    Show(kidsToggle, PlayerPrefs::HasKey(K::KidsMode));
}

void SettingPanel::SwitchSound() { Store(K::SoundFX, soundToggle); }
void SettingPanel::SwitchCamera() { Store(K::CinemaVal, cameraToggle); }
void SettingPanel::SwitchElimination() { Store(K::EliminationVal, eliminationToggle); }

void SettingPanel::SwitchKid() {
    onKidsMode.Raise();
    Show(kidsToggle, true);
    PlayerPrefs::SetInt(K::KidsMode, 1);
}

}  // namespace golf
