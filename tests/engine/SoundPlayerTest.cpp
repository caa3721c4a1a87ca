/*
 * Drives the static SoundPlayer against an output double that writes down what it is told, then
 * compares those records with expected strings. SoundPlayer's state is shared by the tests in a
 * process, so the fixture resets it before and after each one. Each test installs its own output
 * and walks a table of master and mute settings, applying both before it checks the result.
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

// Writes down what reaches the output: each sound at its own volume with the master of that moment, stops, and
// master changes.
class CountingOutput : public eng::audio::AudioOutput {
public:
    void PlayOneShot(const std::string& group, const std::string& name, float volume) override {
        heard.push_back(group + "/" + name + "@" + Two(volume) + "x" + Two(master));
    }
    void Stop(const std::string& group, const std::string& name) override {
        heard.push_back("stop " + group + "/" + name);
    }
    void SetMasterVolume(float volume) override { master = volume; }
    // Keeps the first four characters of the six-decimal text: 0.5 becomes "0.500000" and then
    // "0.50".
    static std::string Two(float v) { return std::to_string(v).substr(0, 4); }
    Strings heard;
    // Outside the volume range, so an output that was never told a master volume is recognisable.
    float master = -1;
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
    for (const Case& c : cases) {
        SoundPlayer::SetMasterVolume(c.master);
        SoundPlayer::SetMuted(c.muted);
        EXPECT_EQ(SoundPlayer::Play("MySounds", c.name), c.plays) << c.name << " at " << c.master;
    }
    // Two of the five plays get here. The output receives the sound's own volume, still 1.00 in
    // the second entry, apart from the master of 0.50; Played() holds the product, 0.5.
    EXPECT_EQ(out->heard, (Strings{"MySounds/Reward@1.00x1.00", "MySounds/SFX_Coins@1.00x0.50"}));
    ASSERT_EQ(SoundPlayer::Played().size(), 2u);
    EXPECT_FLOAT_EQ(SoundPlayer::Played()[1].volume, 0.5f);
    EXPECT_TRUE(eng::Log::Contains("Unknown"));
}

TEST_F(SoundPlayerTest, TheOutputHearsMasterChangesAndStopsAtOnce) {
    using eng::audio::SoundPlayer;
    // Set before an output exists, so the value can only arrive through SetOutput.
    SoundPlayer::SetMasterVolume(0.1f);
    auto out = std::make_shared<CountingOutput>();
    SoundPlayer::SetOutput(out);
    EXPECT_FLOAT_EQ(out->master, 0.1f) << "a new output starts at the master volume";
    struct Case {
        float master;
        bool muted;
        float heard;
    } cases[] = {{0.15f, false, 0.15f}, {0.15f, true, 0}, {0, false, 0}, {1.5f, false, 1}};
    // Muting turns 0.15 into 0 for the output, and 1.5 is cut to 1.
    for (const Case& c : cases) {
        SoundPlayer::SetMasterVolume(c.master);
        SoundPlayer::SetMuted(c.muted);
        EXPECT_FLOAT_EQ(out->master, c.heard) << c.master << (c.muted ? " muted" : "");
    }
    SoundPlayer::Stop("UI", "MenuMusic");
    EXPECT_EQ(out->heard, (Strings{"stop UI/MenuMusic"}));
}

}  // namespace
