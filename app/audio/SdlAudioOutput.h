#pragma once
// The UI kit's sound player heard through SDL: one output device mixing every sound that is playing.
// Without an audio device (a server, SDL_AUDIODRIVER=dummy) it opens nothing and stays silent.
#include <mutex>
#include <string>

#include "app/audio/Mixer.h"
#include "engine/audio/AudioOutput.h"

namespace golf::audio {

class SdlAudioOutput : public eng::audio::AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool opened() const { return device_ != 0; }
    void PlayOneShot(const std::string& group, const std::string& name, float volume) override;
    void Stop(const std::string& group, const std::string& name) override;
    void SetMasterVolume(float volume) override;
    size_t playing();

private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    std::mutex mutex_;
    Mixer mixer_;
};

}  // namespace golf::audio
