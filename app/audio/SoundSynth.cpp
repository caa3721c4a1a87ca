#include "app/audio/SoundSynth.h"

#include <cmath>

#include "game/ui/MenuMusic.h"

namespace golf::audio {

namespace {
constexpr float kTwoPi = 6.2831853f;

// A tone from `start` seconds: frequency glides from f0 to f1, with a quick attack and an exponential decay.
void Tone(std::vector<float>& out, float start, float seconds, float f0, float f1, float gain, float decay) {
    size_t first = size_t(start * kSampleRate), n = size_t(seconds * kSampleRate);
    if (out.size() < first + n) out.resize(first + n, 0.0f);
    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = float(i) / kSampleRate, k = float(i) / float(n);
        phase += kTwoPi * (f0 + (f1 - f0) * k) / kSampleRate;
        // Quick attack, exponential decay, and a short fade at the end so the cut makes no click.
        float release = std::min(1.0f, float(n - i) / (0.01f * kSampleRate));
        float envelope = std::min(1.0f, t / 0.004f) * std::exp(-decay * t) * release;
        // A touch of the octave makes it ring like a small bell rather than a test tone.
        out[first + i] += gain * envelope * (std::sin(phase) + 0.3f * std::sin(2 * phase));
    }
}
float Note(int midi) { return 440.0f * std::pow(2.0f, float(midi - 69) / 12); }

// Four bars at 120 beats a minute over C, A minor, F and G: a plucked bass on each beat, a soft arpeggio in
// eighths and a bell melody in quarters. Every note has faded before the clip ends, so the loop joins cleanly.
std::vector<float> MenuMusicClip() {
    constexpr float kBeat = 0.5f;
    const int roots[4] = {48, 45, 41, 43};
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int melody[4][4] = {{76, 79, 76, 72}, {72, 76, 72, 69}, {69, 72, 77, 76}, {74, 71, 74, 67}};
    const int arpeggio[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    std::vector<float> s;
    for (int bar = 0; bar < 4; ++bar) {
        const float start = float(bar) * 4 * kBeat;
        for (int beat = 0; beat < 4; ++beat) {
            const float at = start + float(beat) * kBeat;
            Tone(s, at, kBeat, Note(roots[bar]), Note(roots[bar]), 0.2f, 5);
            Tone(s, at, kBeat, Note(melody[bar][beat]), Note(melody[bar][beat]), 0.12f, 4);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float f = Note(chords[bar][arpeggio[eighth]] + 12);
            Tone(s, start + float(eighth) * kBeat / 2, kBeat / 2, f, f, 0.06f, 9);
        }
    }
    s.resize(size_t(MenuMusic::kSeconds * kSampleRate), 0.0f);
    return s;
}

}  // namespace

std::vector<float> SynthesizeSound(const std::string& name) {
    std::vector<float> s;
    if (name == "BallChange") {
        Tone(s, 0, 0.12f, 520, 880, 0.35f, 18);
    } else if (name == "Reward") {
        const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
        for (int i = 0; i < 4; ++i) Tone(s, 0.08f * float(i), 0.35f, notes[i], notes[i], 0.25f, 7);
    } else if (name == "SFX_Coins") {
        Tone(s, 0, 0.25f, 1568, 1568, 0.3f, 14);
        Tone(s, 0.09f, 0.3f, 2093, 2093, 0.3f, 12);
    } else if (name == MenuMusic::kClip) {
        s = MenuMusicClip();
    } else if (name == "RetryShotPowerUp") {
        Tone(s, 0, 0.45f, 220, 990, 0.3f, 4);
    } else {
        Tone(s, 0, 0.05f, 900, 600, 0.2f, 60);
    }
    return s;
}

}  // namespace golf::audio
