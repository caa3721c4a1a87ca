// The sound the device hears: the mixer's voices under the master volume, and the menu's music clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/audio/Mixer.h"
#include "app/audio/SoundSynth.h"
#include "game/ui/MenuMusic.h"

namespace {

using golf::audio::Mixer;
using golf::audio::SynthesizeSound;

// Takes absolute values, so a negative swing counts as much as a positive one. An empty buffer
// gives 0.
float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

// The next `frames` samples the mixer gives.
std::vector<float> Next(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames));
    // Mixing moves the playing voices forward, so successive calls return successive stretches of
    // the sound.
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(Mixer, AMasterChangeReachesASoundAlreadyPlaying) {
    const std::vector<float> clip = SynthesizeSound(golf::MenuMusic::kClip);
    Mixer mixer;
    mixer.SetMasterVolume(0.5f);
    mixer.Play(golf::MenuMusic::kClip, 0.8f);
    const std::vector<float> half = Next(mixer, 4800);
    // The gain is master times voice volume, 0.5 * 0.8 = 0.4.
    for (size_t i = 0; i < half.size(); i += 97) ASSERT_FLOAT_EQ(half[i], clip[i] * 0.4f) << i;
    mixer.SetMasterVolume(0);
    EXPECT_EQ(Peak(Next(mixer, 4800)), 0) << "master 0 silences the music at once";
    EXPECT_EQ(mixer.playing(), 1u) << "silenced, not stopped";
    mixer.SetMasterVolume(1);
    const std::vector<float> full = Next(mixer, 480);
    // The voice kept moving while muted: 4800 samples at half volume and 4800 at zero put it at
    // 9600. A mixer that paused at master 0 would resume at 4800 and fail here.
    for (size_t i = 0; i < full.size(); i += 31) ASSERT_FLOAT_EQ(full[i], clip[9600 + i] * 0.8f) << i;
}

TEST(Mixer, StopSilencesThatSoundAloneAndEndedSoundsAreDropped) {
    Mixer mixer;
    mixer.Play(golf::MenuMusic::kClip, 1);
    mixer.Play("Click", 1);
    mixer.Play(golf::MenuMusic::kClip, 1);
    // Stop works by name and ends both voices of the clip, the one started before the click and
    // the one after, which leaves one voice.
    mixer.Stop(golf::MenuMusic::kClip);
    ASSERT_EQ(mixer.playing(), 1u);
    const size_t click = SynthesizeSound("Click").size();
    EXPECT_GT(Peak(Next(mixer, int(click))), 0.05f) << "the click still plays";
    // Exactly the click's length was mixed, so a voice must be dropped by the same call that plays
    // its last sample.
    EXPECT_EQ(mixer.playing(), 0u) << "the click has ended";
    EXPECT_EQ(Peak(Next(mixer, 480)), 0);
}

TEST(SoundSynth, TheMenuMusicLastsItsLoopAndJoinsWithoutAClick) {
    const std::vector<float> s = SynthesizeSound(golf::MenuMusic::kClip);
    ASSERT_EQ(s.size(), size_t(golf::MenuMusic::kSeconds * golf::audio::kSampleRate));
    EXPECT_GT(Peak(s), 0.2f);
    EXPECT_LE(Peak(s), 1.0f);
    // Both ends lie within 0.02 of zero, so the jump where the loop starts over stays below 0.04.
    EXPECT_LT(std::abs(s.front()), 0.02f);
    EXPECT_LT(std::abs(s.back()), 0.02f);
    // Heard all through: no quarter second of it is silent.
    const size_t quarter = golf::audio::kSampleRate / 4;
    // Only whole quarters are measured; a shorter remainder at the end would be skipped.
    for (size_t at = 0; at + quarter <= s.size(); at += quarter)
        EXPECT_GT(Peak({s.begin() + long(at), s.begin() + long(at + quarter)}), 0.05f) << "at sample " << at;
}

}  // namespace
