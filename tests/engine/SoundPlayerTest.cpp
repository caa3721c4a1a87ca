/*
 * Drives the static SoundPlayer with a fake output that records each sound it is told to play,
 * then checks that record and the player's own list. The player's state outlasts a test, so the
 * fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"

namespace {

using Strings = std::vector<std::string>;

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        eng::audio::SoundPlayer::Reset();
    }
    void TearDown() override { eng::audio::SoundPlayer::Reset(); }
};

class CountingOutput : public eng::audio::AudioOutput {
public:
    void PlayOneShot(const std::string& group, const std::string& name, float volume) override {
        // to_string writes six decimals, so the first four characters keep two of them: 0.5
        // becomes "0.500000", then "0.50".
        heard.push_back(group + "/" + name + "@" + std::to_string(volume).substr(0, 4));
    }
    Strings heard;
};

TEST_F(SoundPlayerTest, PlaysKnownSoundsAtTheMasterVolume) {
    using eng::audio::SoundPlayer;
    auto out = std::make_shared<CountingOutput>();
    SoundPlayer::SetOutput(out);
    SoundPlayer::Register("MySounds", {"Reward", "SFX_Coins"});
    struct Case {
        float master;
        bool muted;
        const char* name;
        bool plays;
    } cases[] = {
        {1, false, "Reward", true}, {0.5f, false, "SFX_Coins", true}, {0, false, "Reward", false},
        {1, true, "Reward", false}, {1, false, "Unknown", false},
    };
    // Each case sets both volume and mute, so nothing carries over from the one before. Zero
    // volume, mute and an unregistered name must each make Play return false.
    for (const Case& c : cases) {
        SoundPlayer::SetMasterVolume(c.master);
        SoundPlayer::SetMuted(c.muted);
        EXPECT_EQ(SoundPlayer::Play("MySounds", c.name), c.plays) << c.name << " at " << c.master;
    }
    // Only the first two of the five cases may reach the output, in that order.
    EXPECT_EQ(out->heard, (Strings{"MySounds/Reward@1.00", "MySounds/SFX_Coins@0.50"}));
    ASSERT_EQ(SoundPlayer::Played().size(), 2u);
    EXPECT_FLOAT_EQ(SoundPlayer::Played()[1].volume, 0.5f);
    EXPECT_TRUE(eng::Log::Contains("Unknown"));
}

}  // namespace
