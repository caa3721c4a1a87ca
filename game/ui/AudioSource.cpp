#include "game/ui/AudioSource.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"

namespace golf {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    startedAt_ = eng::Time::time;
    eng::audio::SoundPlayer::Play(group, clip);
}

void AudioSource::Stop() {
    if (playing_) eng::audio::SoundPlayer::Stop(group, clip);
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    return playing_ && isActiveAndEnabled() && (loop || eng::Time::time < startedAt_ + length);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Update() {
    // A looping clip starts again where the last one ends.
    if (playing_ && loop && eng::Time::time >= startedAt_ + length) Play();
}

}  // namespace golf
