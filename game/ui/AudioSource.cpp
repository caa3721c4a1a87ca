#include "game/ui/AudioSource.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"

namespace golf {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    startedAt_ = eng::Time::time;
    heard_ = eng::audio::SoundPlayer::Play(group, clip);
}

void AudioSource::Stop() {
    // A clip that has ended is left alone: another source may be playing it now.
    if (Sounding()) eng::audio::SoundPlayer::Stop(group, clip);
    playing_ = false;
}

bool AudioSource::Sounding() const { return playing_ && (loop || eng::Time::time < startedAt_ + length); }

bool AudioSource::isPlaying() const { return Sounding() && isActiveAndEnabled(); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Update() {
    if (!playing_ || !loop) return;
    // A looping clip starts again where the last one ends, and at once when the volume comes up on a loop that
    // started silent (the music waits no whole turn for the slider).
    using eng::audio::SoundPlayer;
    const bool audibleNow =
        !heard_ && SoundPlayer::masterVolume() > 0 && !SoundPlayer::muted() && SoundPlayer::Has(group, clip);
    if (eng::Time::time >= startedAt_ + length || audibleNow) Play();
}

}  // namespace golf
