#include "game/ui/SoundManager.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "game/profile/PrefKeys.h"

namespace golf {

void SoundManager::Start() {
    m_soundSlider = gameObject().GetComponent<eng::ui::Slider>();
    // Showing the stored position is not a move: the volume stays as sign-in set it.
    if (m_soundSlider) m_soundSlider->SetValueWithoutNotify(float(eng::PlayerPrefs::GetInt(PrefKeys::SoundOn, 0)));
}

void SoundManager::SwitchSound() {
    if (!m_soundSlider) return;
    const int position = int(m_soundSlider->value());
    eng::audio::SoundPlayer::SetMasterVolume(position == 1 ? kVolumeOn : 0);
    eng::PlayerPrefs::SetInt(PrefKeys::SoundOn, position);
}

}  // namespace golf
