/*
 * Checks how the settings panel's four toggles mirror stored integers. Build wires a panel while
 * it is inactive and then enables it, which is when the stored values are read into the toggles;
 * clicks go the other way, through the listeners to the store. Kids mode differs from the other
 * three: it goes by whether its key exists, and cannot be switched off again by a click.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UiTestWorld.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SettingPanel.h"

namespace {

using eng::PlayerPrefs;
using eng::ui::Placement;

class SettingPanelTest : public ::testing::Test {
protected:
    // Kept apart from SetUp so that a test can store settings before the panel first reads them.
    void Build() {
        panel = &eng::ui::CreateElement(*t.canvas, "Settings");
        // The panel stays inactive until its toggles and listeners are in place, because enabling
        // it makes the component use them.
        panel->SetActive(false);
        settings = &panel->AddComponent<golf::SettingPanel>();
        float x = -600;
        for (eng::ui::Toggle** toggle :
             {&settings->soundToggle, &settings->cameraToggle, &settings->eliminationToggle, &settings->kidsToggle}) {
            *toggle = &eng::ui::CreateToggle(*panel, "Toggle", Placement::At({x += 300, 0}, {80, 80}));
        }
        settings->soundToggle->onValueChanged.AddListener([this](bool) { settings->SwitchSound(); });
        settings->cameraToggle->onValueChanged.AddListener([this](bool) { settings->SwitchCamera(); });
        settings->eliminationToggle->onValueChanged.AddListener([this](bool) { settings->SwitchElimination(); });
        settings->kidsToggle->onValueChanged.AddListener([this](bool) { settings->SwitchKid(); });
        panel->SetActive(true);
        t.Frames(1);
    }

    golf::test::UiTestWorld t;
    eng::GameObject* panel = nullptr;
    golf::SettingPanel* settings = nullptr;
};

struct StoredRow {
    const char* key;
    std::optional<int> stored;  // absent when not set
    eng::ui::Toggle* golf::SettingPanel::*toggle;
    bool shownOn;
};

// The fixture is an ordinary one that the plain tests share, so the parameter is added here
// through WithParamInterface.
class SettingPanelReads : public SettingPanelTest, public ::testing::WithParamInterface<StoredRow> {};

TEST_P(SettingPanelReads, ShowsEachStoredSettingWhenEnabled) {
    const StoredRow& row = GetParam();
    if (row.stored) PlayerPrefs::SetInt(row.key, *row.stored);
    Build();
    EXPECT_EQ((settings->*row.toggle)->isOn(), row.shownOn);
    // Written at each change, read again at the next enabling.
    panel->SetActive(false);
    // Stores the opposite of what is shown, while the panel is inactive, so the next enabling has
    // something new to read.
    PlayerPrefs::SetInt(row.key, row.shownOn ? 0 : 1);
    panel->SetActive(true);
    // Kids mode is left out because any stored value shows it on: the row that stores 0 would
    // write 0 again and stay on.
    if (std::string(row.key) != "KidsMode") {
        EXPECT_EQ((settings->*row.toggle)->isOn(), !row.shownOn);
    }
}

using P = golf::SettingPanel;
// With no key, the first three settings are on and kids mode is off. A stored 2 separates the
// rules: it counts as on for "SoundFX" but as off for "CinemaVal".
INSTANTIATE_TEST_SUITE_P(Keys, SettingPanelReads,
                         ::testing::Values(StoredRow{"SoundFX", std::nullopt, &P::soundToggle, true},
                                           StoredRow{"SoundFX", 0, &P::soundToggle, false},
                                           StoredRow{"SoundFX", 2, &P::soundToggle, true},
                                           StoredRow{"CinemaVal", std::nullopt, &P::cameraToggle, true},
                                           StoredRow{"CinemaVal", 2, &P::cameraToggle, false},
                                           StoredRow{"EliminationVal", 0, &P::eliminationToggle, false},
                                           StoredRow{"EliminationVal", std::nullopt, &P::eliminationToggle, true},
                                           StoredRow{"KidsMode", std::nullopt, &P::kidsToggle, false},
                                           StoredRow{"KidsMode", 0, &P::kidsToggle, true}));

TEST_F(SettingPanelTest, ClickingAToggleStoresOneOrZero) {
    Build();
    struct {
        eng::ui::Toggle* toggle;
        const char* key;
    } rows[] = {{settings->soundToggle, "SoundFX"},
                {settings->cameraToggle, "CinemaVal"},
                {settings->eliminationToggle, "EliminationVal"}};
    // Nothing is stored, so all three start on; the first click therefore stores 0 and the second
    // 1. The fallback of -1 would reveal a key that was never written.
    for (auto& row : rows) {
        t.Click(row.toggle->gameObject());
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -1), 0) << row.key;
        t.Click(row.toggle->gameObject());
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -1), 1) << row.key;
    }
}

TEST_F(SettingPanelTest, TheSoundToggleLeavesTheVolumeToTheNextSignIn) {
    Build();
    // An odd level that would not survive if the toggle set the volume itself.
    eng::audio::SoundPlayer::SetMasterVolume(0.1f);
    t.Click(settings->soundToggle->gameObject());
    EXPECT_EQ(PlayerPrefs::GetInt("SoundFX", -1), 0);
    EXPECT_FLOAT_EQ(eng::audio::SoundPlayer::masterVolume(), 0.1f);
}

TEST_F(SettingPanelTest, KidsModeTurnsOnOnceAndSnapsBackOn) {
    Build();
    int told = 0;
    settings->onKidsMode.AddListener([&] { ++told; });
    t.Click(settings->kidsToggle->gameObject());
    EXPECT_TRUE(settings->kidsToggle->isOn());
    EXPECT_EQ(PlayerPrefs::GetInt("KidsMode", -1), 1);
    EXPECT_EQ(told, 1);
    // This click tries to switch kids mode off; the toggle must come back on and the key must
    // remain.
    t.Click(settings->kidsToggle->gameObject());
    EXPECT_TRUE(settings->kidsToggle->isOn());
    EXPECT_TRUE(PlayerPrefs::HasKey("KidsMode"));
}

}  // namespace
