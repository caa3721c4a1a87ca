/*
 * Drives the menu's sound controls through simulated frames and clicks, then checks what was
 * played, what was stored and what the controls show. The play log, the master volume and the
 * settings store are static state that UiTestWorld resets in its constructor and destructor, so a
 * test must build its world before it sets any of them. MenuSoundTest wires a UI, its two sources
 * and the two toggles for the tests that need the whole menu. HeardOutput stands in for the device
 * where the order of plays and stops matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/AudioSource.h"
#include "game/ui/ClickSoundButton.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ToggleOptions.h"
#include "game/ui/UI.h"

namespace {

using eng::audio::SoundPlayer;
using eng::ui::Placement;

TEST(SoundManager, SliderShowsTheStoredPositionAndSetsTheVolumeWhenMoved) {
    golf::test::UiTestWorld t;
    eng::PlayerPrefs::SetInt("sound_on", 1);
    // 0.1 is a marker: had showing the stored position run SwitchSound, the volume would have
    // become 0 or kVolumeOn instead.
    SoundPlayer::SetMasterVolume(0.1f);
    auto& slider = eng::ui::CreateSlider(*t.canvas, "Volume", Placement::At({0, 0}, {400, 40}), 0, 1, true);
    auto& volume = slider.gameObject().AddComponent<golf::SoundManager>();
    // Connected before the first frame, so a change notified while the slider takes up its stored
    // position would reach SwitchSound and fail the check below.
    slider.onValueChanged.AddListener([&](float) { volume.SwitchSound(); });
    t.Frames(1);
    EXPECT_EQ(slider.value(), 1);
    EXPECT_FLOAT_EQ(SoundPlayer::masterVolume(), 0.1f) << "showing the position is not a move";
    // Down first, because the slider already shows 1; this way both calls are real changes of
    // value.
    slider.SetValue(0);
    EXPECT_FLOAT_EQ(SoundPlayer::masterVolume(), 0);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("sound_on", -1), 0);
    slider.SetValue(1);
    EXPECT_FLOAT_EQ(SoundPlayer::masterVolume(), golf::SoundManager::kVolumeOn);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("sound_on", -1), 1);
}

// The menu's UI with its two sources; the click lasts 0.2 seconds.
class MenuSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is a member and so already built here; its constructor resets SoundPlayer,
        // which is why the names are registered after it.
        SoundPlayer::Register("UI", {"Click", "MenuMusic"});
        ui = &t.canvas->AddComponent<golf::UI>();
        ui->click = "Click";
        ui->audioEffects = &t.world.CreateObject("Effects").AddComponent<golf::AudioSource>();
        // Starts disabled to agree with the music toggle, which begins off. With playOnEnable set,
        // enabling the source is what starts the clip.
        ui->Music = &t.world.CreateObject("Music").AddComponentWith<golf::AudioSource>([](golf::AudioSource& s) {
            s.clip = "MenuMusic";
            s.loop = true;
            s.length = 2;
            s.playOnEnable = true;
            s.SetEnabled(false);
        });
        options = &t.canvas->AddComponent<golf::ToggleOptions>();
        options->music = &eng::ui::CreateToggle(*t.canvas, "Music", Placement::At({-200, 0}, {80, 80}));
        // Created on, unlike the music toggle, so a test's first click switches the effects off
        // but the music on.
        options->sound = &eng::ui::CreateToggle(*t.canvas, "Sound", Placement::At({200, 0}, {80, 80}), true);
        options->imgToggleMusic = &eng::ui::CreateImage(*t.canvas, "MusicImage", Placement::At({-200, 100}, {60, 60}));
        options->imgToggleSound = &eng::ui::CreateImage(*t.canvas, "SoundImage", Placement::At({200, 100}, {60, 60}));
        options->textMusicToggle =
            &eng::ui::CreateText(*t.canvas, "MusicText", Placement::At({-200, 200}, {100, 60}), "");
        options->textSoundToggle =
            &eng::ui::CreateText(*t.canvas, "SoundText", Placement::At({200, 200}, {100, 60}), "");
        // ChangeToggle takes an index: 0 for the music, 1 for the effects.
        options->music->onValueChanged.AddListener([this](bool) { options->ChangeToggle(0); });
        options->sound->onValueChanged.AddListener([this](bool) { options->ChangeToggle(1); });
        t.Frames(1);
    }

    golf::test::UiTestWorld t;
    // Not owned: both point at components on t.canvas and must not be used once that object is
    // destroyed.
    golf::UI* ui = nullptr;
    golf::ToggleOptions* options = nullptr;
};

TEST_F(MenuSoundTest, TheClickPlaysOnceWhileItIsStillPlaying) {
    ui->PlayAudioEffects();
    ui->PlayAudioEffects();
    EXPECT_EQ(t.PlayedCount("Click"), 1);
    // 0.25 seconds outlasts the 0.2 second click, so the next call may play again.
    t.Seconds(0.25);
    ui->PlayAudioEffects();
    EXPECT_EQ(t.PlayedCount("Click"), 2);
}

TEST_F(MenuSoundTest, EffectsToggleShowsItsStateAndSwitchesTheEffectsSource) {
    t.Click(options->sound->gameObject());
    EXPECT_EQ(t.PlayedCount("Click"), 1) << "the click plays before the source is switched off";
    EXPECT_EQ(options->imgToggleSound->sprite, options->toggleOff);
    EXPECT_EQ(options->textSoundToggle->text, "Off");
    EXPECT_FALSE(ui->audioEffects->enabled());
    // A click advances only three frames, 0.05 seconds. Waiting past the clip's end leaves the
    // disabled source as the one reason for silence, not a click still playing.
    t.Seconds(0.3);
    ui->PlayAudioEffects();
    EXPECT_EQ(t.PlayedCount("Click"), 1) << "a disabled source plays nothing";
    t.Click(options->sound->gameObject());
    EXPECT_EQ(options->imgToggleSound->sprite, options->toggleOn);
    EXPECT_EQ(options->textSoundToggle->text, "On");
    EXPECT_TRUE(ui->audioEffects->enabled());
}

TEST_F(MenuSoundTest, MusicToggleStartsAndStopsTheMusic) {
    t.Click(options->music->gameObject());
    EXPECT_EQ(options->imgToggleMusic->sprite, options->toggleOn);
    EXPECT_EQ(options->textMusicToggle->text, "On");
    EXPECT_TRUE(ui->Music->isPlaying());
    EXPECT_EQ(t.PlayedCount("MenuMusic"), 1);
    // Past the 2 second length but well short of 4, so exactly one restart is due.
    t.Seconds(2.1);
    EXPECT_EQ(t.PlayedCount("MenuMusic"), 2) << "a looping clip starts again at its end";
    t.Click(options->music->gameObject());
    EXPECT_EQ(options->textMusicToggle->text, "Off");
    EXPECT_FALSE(ui->Music->enabled());
    EXPECT_FALSE(ui->Music->isPlaying());
}

// What the device would hear: plays and stops by name, and the master volume.
class HeardOutput : public eng::audio::AudioOutput {
public:
    void PlayOneShot(const std::string&, const std::string& name, float) override { heard.push_back(name); }
    // Plays and stops share one list, so a test can check their order as well as their names.
    void Stop(const std::string&, const std::string& name) override { heard.push_back("stop " + name); }
    void SetMasterVolume(float volume) override { master = volume; }
    std::vector<std::string> heard;
    // -1 is no real volume, so it shows that nothing has been set yet.
    float master = -1;
};

TEST_F(MenuSoundTest, TheMusicStopsAtTheOutputWhenSwitchedOffAndTheSliderReachesItAtOnce) {
    auto out = std::make_shared<HeardOutput>();
    SoundPlayer::SetOutput(out);
    auto& slider = eng::ui::CreateSlider(*t.canvas, "Volume", Placement::At({0, -300}, {400, 40}), 0, 1, true);
    auto& volume = slider.gameObject().AddComponent<golf::SoundManager>();
    slider.onValueChanged.AddListener([&](float) { volume.SwitchSound(); });
    t.Frames(1);
    t.Click(options->music->gameObject());
    slider.SetValue(1);
    EXPECT_FLOAT_EQ(out->master, golf::SoundManager::kVolumeOn);
    slider.SetValue(0);
    EXPECT_FLOAT_EQ(out->master, 0) << "the music already playing falls silent";
    // Lets the first click end; otherwise the second would be dropped as still playing and the
    // case of a click at master 0 would not be tested.
    t.Seconds(0.3);
    t.Click(options->music->gameObject());
    // The second click came at master 0, so the output heard nothing of it; it has ended when the effects source is
    // switched off, so nothing is stopped for it (another source may be playing that clip by then).
    t.Seconds(0.3);
    ui->audioEffects->SetEnabled(false);
    // The whole list is compared, so an extra entry fails too: switching on gives "Click" and
    // "MenuMusic", switching off gives only the stop.
    EXPECT_EQ(out->heard, (std::vector<std::string>{"Click", "MenuMusic", "stop MenuMusic"}));
}

TEST_F(MenuSoundTest, MusicSwitchedOnInSilenceIsHeardAsSoonAsTheVolumeComesUp) {
    SoundPlayer::SetMasterVolume(0);
    t.Click(options->music->gameObject());
    ASSERT_TRUE(ui->Music->isPlaying());
    // Half of the 2 second loop, so a play right after the volume rises cannot be mistaken for an
    // ordinary restart.
    t.Seconds(1);
    EXPECT_EQ(t.PlayedCount("MenuMusic"), 0);
    SoundPlayer::SetMasterVolume(golf::SoundManager::kVolumeOn);
    t.Frames(1);
    EXPECT_EQ(t.PlayedCount("MenuMusic"), 1) << "not a whole loop later";
    // Now just over 2 seconds since the music was switched on but about 1 since it was first
    // heard. A loop still timed from the switch would have played twice by here.
    t.Seconds(1);
    EXPECT_EQ(t.PlayedCount("MenuMusic"), 1) << "then it loops at its length again";
}

TEST_F(MenuSoundTest, AClickSoundButtonClicksThroughTheMenusUi) {
    auto& button = eng::ui::CreateButton(*t.canvas, "Any", Placement::At({0, -300}, {300, 100}), "Any");
    // The button is handed no UI, and the clip name is set only on the fixture's, so a counted
    // "Click" must have gone through that one.
    button.gameObject().AddComponent<golf::ClickSoundButton>();
    t.Frames(1);
    t.Click(button.gameObject());
    EXPECT_EQ(t.PlayedCount("Click"), 1);
}

TEST_F(MenuSoundTest, TheFirstUiCreatedStaysTheInstanceUntilDestroyed) {
    EXPECT_EQ(golf::UI::instance, ui);
    t.world.CreateObject("Second").AddComponent<golf::UI>();
    t.Frames(1);
    EXPECT_EQ(golf::UI::instance, ui);
    // The second UI is still alive, yet the instance becomes null rather than passing to it. From
    // here ui is dangling, so the check compares with nullptr only.
    eng::GameObject::Destroy(t.canvas);
    t.Frames(1);
    EXPECT_EQ(golf::UI::instance, nullptr);
}

}  // namespace
