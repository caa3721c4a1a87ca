#pragma once
// What the output device hears: each voice a clip played from its start at its own volume, all scaled by the
// master volume while they are mixed, so a change of the master is heard at once. Clips are made by SoundSynth
// on first use and kept. Not locked: its owner locks it against the device's thread.
#include <map>
#include <string>
#include <vector>

namespace golf::audio {

class Mixer {
public:
    void Play(const std::string& name, float volume);
    void Stop(const std::string& name);
    void SetMasterVolume(float volume);
    // Fills `frames` mono samples, clamped to -1..1, and drops the voices that have ended.
    void Mix(float* out, int frames);
    size_t playing() const { return voices_.size(); }

private:
    struct Voice {
        const std::vector<float>* clip;
        std::string name;
        size_t at;
        float volume;
    };
    std::map<std::string, std::vector<float>> clips_;  // never freed while a voice reads them
    std::vector<Voice> voices_;
    float master_ = 1;
};

}  // namespace golf::audio
