/*
 * Keeps one shared state behind the static calls. Play tests a request against the registered
 * names and the audible volume, records it, then forwards it if an output is set. Master, mute and
 * output changes all end in ApplyMaster.
 */
#include "engine/audio/SoundPlayer.h"

#include <map>
#include <set>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace eng::audio {
namespace {
struct State {
    std::map<std::string, std::set<std::string>> sounds;
    float master = 1;
    bool muted = false;
    std::shared_ptr<AudioOutput> output;
    std::vector<PlayedSound> played;
};
State& S() {
    static State state;
    return state;
}
// Muting sends 0 but leaves the stored master alone, so unmuting brings the old level back.
void ApplyMaster() {
    if (S().output) S().output->SetMasterVolume(S().muted ? 0 : S().master);
}
}  // namespace

// Adds to the group's set; names already there are ignored.
void SoundPlayer::Register(const std::string& group, const std::vector<std::string>& names) {
    S().sounds[group].insert(names.begin(), names.end());
}

bool SoundPlayer::Has(const std::string& group, const std::string& name) {
    auto it = S().sounds.find(group);
    return it != S().sounds.end() && it->second.count(name) > 0;
}

bool SoundPlayer::Play(const std::string& group, const std::string& name, float volume) {
    if (!Has(group, name)) {
        Log::Warning("SoundPlayer: no sound " + name + " in group " + group);
        return false;
    }
    // Only the record and the silence test use this product. With volume 0.5 and master 0.5, 0.25
    // is recorded but the output gets 0.5, as it applies the master itself.
    float v = Clamp01(volume) * S().master;
    if (S().muted || v <= 0) return false;
    S().played.push_back({group, name, v, Time::frameCount});
    if (S().output) S().output->PlayOneShot(group, name, Clamp01(volume));
    return true;
}

void SoundPlayer::Stop(const std::string& group, const std::string& name) {
    if (S().output) S().output->Stop(group, name);
}

void SoundPlayer::SetMasterVolume(float volume) {
    S().master = Clamp01(volume);
    ApplyMaster();
}
float SoundPlayer::masterVolume() { return S().master; }
void SoundPlayer::SetMuted(bool muted) {
    S().muted = muted;
    ApplyMaster();
}
bool SoundPlayer::muted() { return S().muted; }
void SoundPlayer::SetOutput(std::shared_ptr<AudioOutput> output) {
    S().output = std::move(output);
    ApplyMaster();
}
// A live reference: later plays and ClearPlayed change what the caller sees.
const std::vector<PlayedSound>& SoundPlayer::Played() { return S().played; }
void SoundPlayer::ClearPlayed() { S().played.clear(); }
void SoundPlayer::Reset() { S() = State{}; }

}  // namespace eng::audio
