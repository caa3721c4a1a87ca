/*
 * Feeds the mixer's samples to an SDL device. The callers and SDL's audio thread both reach the
 * mixer, so each access takes the mutex. When opening fails device_ stays 0, and PlayOneShot then
 * does nothing.
 */
#include "app/audio/SdlAudioOutput.h"

#include <SDL.h>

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
    // The final 0 allows no change of format, so SDL converts where the device differs and
    // Callback can rely on mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        eng::Log::Warning(std::string("audio: no output device: ") + SDL_GetError());
        // Undone here because the destructor returns early when device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) return;
    // Closing ends the callbacks before the mutex and the mixer they use are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::PlayOneShot(const std::string&, const std::string& name, float volume) {
    // Without a device Mix never runs to drop the finished voices, so they would pile up.
    if (device_ == 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.Play(name, volume);
}

void SdlAudioOutput::Stop(const std::string&, const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.Stop(name);
}

void SdlAudioOutput::SetMasterVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.SetMasterVolume(volume);
}

size_t SdlAudioOutput::playing() {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.playing();
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    std::lock_guard<std::mutex> lock(output->mutex_);
    output->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}

}  // namespace golf::audio
