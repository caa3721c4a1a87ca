/*
 * Sums the playing clips into one mono stream. Play adds a voice that points into the clip cache;
 * Mix advances each voice by what it read and drops the voices that reach their clip's end.
 */
#include "app/audio/Mixer.h"

#include <algorithm>
#include <cstring>

#include "app/audio/SoundSynth.h"

namespace golf::audio {

void Mixer::Play(const std::string& name, float volume) {
    // A map leaves its elements in place as it grows, so the clip pointers held by older voices
    // stay valid.
    auto [it, made] = clips_.try_emplace(name);
    if (made) it->second = SynthesizeSound(name);
    voices_.push_back({&it->second, name, 0, std::clamp(volume, 0.0f, 1.0f)});
}

void Mixer::Stop(const std::string& name) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.name == name; }),
                  voices_.end());
}

void Mixer::SetMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

void Mixer::Mix(float* out, int frames) {
    std::memset(out, 0, size_t(frames) * sizeof(float));
    for (Voice& v : voices_) {
        const size_t n = std::min(size_t(frames), v.clip->size() - v.at);
        const float gain = v.volume * master_;
        for (size_t i = 0; i < n; ++i) out[i] += (*v.clip)[v.at + i] * gain;
        v.at += n;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.at >= v.clip->size(); }),
                  voices_.end());
    // Clamped after the sum, not per voice: two samples of 0.7 make 1.4, which becomes 1.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace golf::audio
