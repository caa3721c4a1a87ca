/*
 * Plays named sounds by mixing them into one SDL output. PlayOneShot synthesizes a clip on its
 * first use and adds a voice; SDL then calls Callback on its audio thread, where Mix advances the
 * voices and drops finished ones. The mutex guards the clips and voices that both sides use.
 */
#include "app/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "app/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace golf::audio {

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::Log::Warning(std::string("audio: no audio: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    // No format changes are allowed, so SDL converts where needed and Mix can count on mono
    // floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        eng::Log::Warning(std::string("audio: no output device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; without this call the callback would not run.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) return;
    // Closing first ends the callbacks before the mutex, clips and voices are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::PlayOneShot(const std::string& group, const std::string& name, float volume) {
    // Without a device nothing would run Mix, and voices would pile up.
    if (device_ == 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    auto [it, made] = clips_.try_emplace(name);
    if (made) it->second = SynthesizeSound(name);
    // Map elements keep their address when others are added, so the clip pointer stays valid.
    voices_.push_back({&it->second, 0, std::clamp(volume, 0.0f, 1.0f)});
}

size_t SdlAudioOutput::playing() {
    std::lock_guard<std::mutex> lock(mutex_);
    return voices_.size();
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int bytes) {
    static_cast<SdlAudioOutput*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}

void SdlAudioOutput::Mix(float* out, int frames) {
    // Voices are added to the buffer, so it must start at silence.
    std::memset(out, 0, size_t(frames) * sizeof(float));
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        size_t n = std::min(size_t(frames), v.clip->size() - v.at);
        for (size_t i = 0; i < n; ++i) out[i] += (*v.clip)[v.at + i] * v.volume;
        v.at += n;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.at >= v.clip->size(); }),
                  voices_.end());
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace golf::audio
