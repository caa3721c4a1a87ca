#pragma once
// Where the sound player's sounds go: the app plugs in real audio; headless there is none.
#include <string>

namespace eng::audio {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void PlayOneShot(const std::string& group, const std::string& name, float volume) = 0;
};

}  // namespace eng::audio
