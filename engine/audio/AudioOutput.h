#pragma once
// Where the sound player's sounds go: the app plugs in real audio; headless there is none. The output scales
// all it plays by the master volume as it plays, so a change of the master is heard at once, even mid-sound.
#include <string>

namespace eng::audio {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // `volume` is the sound's own, before the master volume.
    virtual void PlayOneShot(const std::string& group, const std::string& name, float volume) = 0;
    // Silences every copy of the sound still playing (a music source switched off).
    virtual void Stop(const std::string& group, const std::string& name) = 0;
    virtual void SetMasterVolume(float volume) = 0;  // 0 while muted
};

}  // namespace eng::audio
