#pragma once
// UI sounds by group and name ("MySounds", "Reward"). Content registers the sounds a group has; playing an
// unknown one logs a warning and plays nothing. A sound plays at its volume times the master volume; while
// muted or at master volume 0 it is not played. Every sound played is recorded (for tests and the runner). The
// output hears master volume and mute changes at once, for the sounds already playing too.
#include <memory>
#include <string>
#include <vector>

namespace eng::audio {

class AudioOutput;

struct PlayedSound {
    std::string group;
    std::string name;
    float volume = 1;
    long long frame = 0;
};

class SoundPlayer {
public:
    static void Register(const std::string& group, const std::vector<std::string>& names);
    static bool Has(const std::string& group, const std::string& name);
    static bool Play(const std::string& group, const std::string& name, float volume = 1);
    static void Stop(const std::string& group, const std::string& name);

    static void SetMasterVolume(float volume);  // clamped to 0..1
    static float masterVolume();
    static void SetMuted(bool muted);
    static bool muted();

    static void SetOutput(std::shared_ptr<AudioOutput> output);
    static const std::vector<PlayedSound>& Played();
    static void ClearPlayed();
    // Forgets sounds, output, record, and restores volume 1, unmuted.
    static void Reset();
};

}  // namespace eng::audio
