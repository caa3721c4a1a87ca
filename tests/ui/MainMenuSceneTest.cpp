/*
 * Builds the main menu offline in a test world, drives it with clicks, typed text, the back key
 * and simulated time, and checks what the player would then see, hear or find stored. Most tests
 * share a fixture that builds the scene before the test body and keeps a pointer to its UI object;
 * objects are looked up by name at the moment of use, since hidden ones are not found. A tab click
 * locks the tab bar for a fifth of a second, so tests let time pass before they click another tab.
 * Tests that load a scene themselves must register it first and read UI::instance again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/RewardSystem.h"
#include "game/match/MatchInfo.h"
#include "game/profile/GolfInfo.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MapScene.h"
#include "game/ui/AudioSource.h"
#include "game/ui/MenuMusic.h"
#include "game/ui/UI.h"

namespace {

using golf::UI;

class MainMenuSceneTest : public ::testing::Test {
protected:
    // The build sets UI::instance as a side effect. A failed ASSERT here makes gtest skip the test
    // body, so the tests can use `ui` without a check.
    void SetUp() override {
        golf::MainMenuScene::Build(t.world);
        ui = UI::instance;
        ASSERT_NE(ui, nullptr);
    }
    // Takes the first object of that name among those FindObjectsOfType returns, so the tab or
    // panel holding it must be open. A miss records a failure and hands back the canvas, which
    // keeps the reference valid; the test runs on, and checks after it may fail just for that
    // reason.
    eng::GameObject& Find(const std::string& name) {
        for (auto* rt : t.world.FindObjectsOfType<eng::ui::RectTransform>())
            if (rt->gameObject().name() == name) return rt->gameObject();
        ADD_FAILURE() << "no " << name;
        return *t.canvas;
    }
    // Unlike Find, a miss is no failure here. A misspelt name therefore also reads as hidden, so
    // an expectation of false means more when the same name is expected to be shown elsewhere.
    bool Shown(const std::string& name) const {
        for (auto* rt : t.world.FindObjectsOfType<eng::ui::RectTransform>())
            if (rt->gameObject().name() == name) return true;
        return false;
    }
    // The index of the one active panel, or -1 both when none is active and when several are. With
    // panels 2 and 5 active, `shown` ends at 5 but `count` is 2, so the answer is -1; a panel left
    // open under another is caught this way.
    int OnlyPanelShown() const {
        int shown = -1, count = 0;
        for (size_t i = 0; i < ui->Panels.size(); ++i)
            if (ui->Panels[i]->activeSelf()) shown = int(i), ++count;
        return count == 1 ? shown : -1;
    }
    // The animator flag of the tab's button, which can change later than the panel does. There is
    // no null check: `tab` must be a slot of bottom_btn that holds a button with an Animator.
    bool OpenFlag(int tab) const {
        return ui->bottom_btn[size_t(tab)]->gameObject().GetComponent<eng::Animator>()->GetBool("open");
    }
    // Offline, the leaderboards say so in a popup when they open.
    void OpenLeaderboards() {
        // The leaders tab must be clickable, so the bar's lock has to be over and another tab
        // open.
        t.Click(Find("LeadersTab"));
        // Guards the [0] below. A failed ASSERT leaves just this helper, and the calling test
        // carries on.
        ASSERT_EQ(eng::ui::Popups::Visible().size(), 1u);
        eng::ui::Popups::Visible()[0]->Hide();
        // Longer than the 0.2 s lock, so the caller can click another tab straight away.
        t.Seconds(0.3);
    }
    // After the tab lock: every tab button but the open one takes clicks.
    void ExpectTabsReleasedBut(int open) {
        // Slots without a button are skipped but keep their index, so `open` counts them too. With
        // open = 4, button 4 must refuse clicks and the other buttons must take them.
        for (size_t i = 0; i < ui->bottom_btn.size(); ++i) {
            if (ui->bottom_btn[i]) {
                EXPECT_EQ(ui->bottom_btn[i]->interactable, int(i) != open) << "tab " << i;
            }
        }
    }

    golf::test::UiTestWorld t;
    // Set once in SetUp. After a scene load it still points at the first menu, so use UI::instance
    // from there on.
    UI* ui = nullptr;
};

// A match played at a doubled prize must not leave the next one doubled: coming to the menu sets it back, and the
// menu offers the video that doubles it again and one for cash, both idle until a video is ready.
TEST(MainMenuSceneRewards, TheMenuSetsTheNextPrizeBackToSingleAndOffersTheDoublingVideo) {
    // Uses a world of its own rather than the fixture, because the multiplier and the crowns must
    // be set before the menu is built, and the fixture builds in SetUp.
    golf::test::UiTestWorld t;
    golf::MatchInfo::AdMultiplier = 2;
    golf::GolfInfo::SetCrownAmount(7);
    t.world.BeginBuild();  // as a scene load builds: components start once the builder has wired them
    golf::MainMenuScene::Build(t.world);
    t.world.EndBuild();
    t.Seconds(0.2);
    EXPECT_EQ(golf::MatchInfo::AdMultiplier, 1);
    const eng::ui::Text* trophies = nullptr;
    // Counts the buttons that were found: without it, the check inside the loop would pass
    // unnoticed if neither button existed.
    int videos = 0;
    for (auto* rt : t.world.FindObjectsOfType<eng::ui::RectTransform>()) {
        const std::string& name = rt->gameObject().name();
        if (name == "MultiplierButton" || name == "MenuCashVideoButton") {
            ++videos;
            EXPECT_FALSE(rt->gameObject().GetComponent<eng::ui::Button>()->interactable) << name << ": no video offline";
        }
        if (name == "TrophiesCount") trophies = rt->gameObject().GetComponent<eng::ui::Text>();
    }
    EXPECT_EQ(videos, 2);
    ASSERT_NE(trophies, nullptr);
    EXPECT_EQ(trophies->text, "7");
}

// No tab is clicked, so the value must come from the menu's own start. The check above zero rules
// out two sides that agree merely because both are 0.
TEST_F(MainMenuSceneTest, TheXpNeededForTheLevelIsCachedBeforeTheProfileTabOpens) {
    t.Seconds(0.2);
    EXPECT_GT(golf::GolfInfo::MaxPoint(), 0);
    EXPECT_EQ(golf::GolfInfo::MaxPoint(), golf::RewardSystem::Content().Required(golf::GolfInfo::XLevel()));
}

TEST_F(MainMenuSceneTest, OpensTheDefaultTabAfterATenthOfASecond) {
    t.Seconds(0.05);
    EXPECT_EQ(OnlyPanelShown(), -1);
    t.Seconds(0.07);
    EXPECT_EQ(OnlyPanelShown(), UI::kDefaultTab);
    EXPECT_TRUE(OpenFlag(UI::kDefaultTab));
    EXPECT_FALSE(OpenFlag(UI::kShopTab));
}

TEST_F(MainMenuSceneTest, ATabLocksTheBarForAFifthOfASecondAndOpensItsPanelAlone) {
    // Lets the default tab open and its own lock run out; before that the click could be refused
    // or overtaken by the delayed opening.
    t.Seconds(0.5);
    t.Click(Find("LeadersTab"));
    EXPECT_EQ(OnlyPanelShown(), 4);
    EXPECT_TRUE(OpenFlag(4));
    EXPECT_FALSE(OpenFlag(UI::kDefaultTab));
    // During the lock even the button of the newly opened tab is off; afterwards it is the one
    // that stays off.
    for (auto* b : ui->bottom_btn) {
        if (b) {
            EXPECT_FALSE(b->interactable);
        }
    }
    t.Seconds(0.2);
    ExpectTabsReleasedBut(4);
}

TEST_F(MainMenuSceneTest, FriendsTabsShowOneListAndMarkTheChosenTab) {
    t.Seconds(0.5);
    t.Click(Find("FriendsTab"));
    // Checks the three friends tabs against one chosen index: the chosen tab refuses clicks, has a
    // white label and shows its list, while the other two are the opposite in each respect.
    auto check = [&](int chosen) {
        for (int i = 0; i < 3; ++i) {
            const auto* tab = ui->TabsFriends[size_t(i)];
            const auto* label = tab->gameObject().GetComponentInChildren<eng::ui::Text>(true);
            EXPECT_EQ(tab->interactable, i != chosen) << i;
            EXPECT_EQ(label->color, i == chosen ? eng::Vector4(1, 1, 1, 1) : ui->colorDisableTextTabFriends) << i;
            EXPECT_EQ(ui->PanelsFriends[size_t(i)]->activeSelf(), i == chosen) << i;
        }
    };
    EXPECT_EQ(OnlyPanelShown(), UI::kFriendsTab);
    check(0);
    t.Click(Find("GiftsFriendsTab"));
    check(2);
    // Valid indexes here are 0 to 2. With 7 the chosen tab and its list must stay as they were,
    // without reading past the arrays.
    ui->ClickTabsFriends(7);  // no such tab: only the click
    check(2);
    t.Seconds(0.3);
    t.Click(Find("PlayTab"));
    // Called directly, not through a button, while the bar is still locked by the click on the
    // play tab; the friends panel must open all the same.
    ui->OpenTabGifts();
    EXPECT_EQ(OnlyPanelShown(), UI::kFriendsTab);
    check(2);
}

TEST_F(MainMenuSceneTest, OptionsHideTheBottomMenuAndCurrencyButtonsAndClosingReopensTheDefaultTab) {
    t.Seconds(0.5);
    // Starts from tab 4 instead of the default one, so that closing the options has to change tabs
    // and not merely uncover what was there.
    OpenLeaderboards();
    t.Click(Find("SettingsButton"));
    EXPECT_EQ(OnlyPanelShown(), UI::kOptionsPanel) << "the options cover the tab they were opened from";
    EXPECT_FALSE(ui->BottomMenu->activeSelf());
    EXPECT_FALSE(ui->AddGems->gameObject().activeSelf());
    EXPECT_FALSE(ui->AddCoins->gameObject().activeSelf());

    // Closing works in two stages: the panels, the bottom menu and the currency buttons switch at
    // once, while the animator flags still name tab 4 until the delayed opening of the default tab
    // moves them.
    t.Click(Find("CloseOptionsButton"));
    EXPECT_FALSE(ui->Panels[UI::kOptionsPanel]->activeSelf());
    EXPECT_TRUE(ui->Panels[UI::kDefaultTab]->activeSelf());
    EXPECT_TRUE(ui->BottomMenu->activeSelf());
    EXPECT_TRUE(ui->AddGems->gameObject().activeSelf());
    EXPECT_TRUE(ui->AddCoins->gameObject().activeSelf());
    EXPECT_TRUE(OpenFlag(4)) << "tab 2 opens again only after 0.1 s";
    t.Seconds(0.1);
    EXPECT_TRUE(OpenFlag(UI::kDefaultTab));
    EXPECT_FALSE(OpenFlag(4));
    EXPECT_EQ(OnlyPanelShown(), UI::kDefaultTab);
}

TEST_F(MainMenuSceneTest, CurrencyButtonsOpenTheShopsPacksAtTheirOffers) {
    t.Seconds(0.5);
    struct {
        const char* button;
        const char* shown;
        const char* hidden;
    } rows[] = {{"AddGold", "GoldPanel", "CashPanel"}, {"AddCash", "CashPanel", "GoldPanel"}};
    // The rounds run in one world. The second begins with the shop still open from the first, on
    // the other currency's packs, so the shortcut also has to switch from one offer to the other.
    for (auto& row : rows) {
        t.Click(Find("ShopTab"));
        t.Click(Find("BagButton"));  // left on the golf bag: the shortcut still shows the packs
        EXPECT_EQ(ui->menuGraph->currentNode(), "BagNode");
        t.Seconds(0.3);
        t.Click(Find("PlayTab"));
        t.Seconds(0.3);
        t.Click(Find(row.button));
        EXPECT_EQ(OnlyPanelShown(), UI::kShopTab) << row.button;
        EXPECT_TRUE(OpenFlag(UI::kShopTab));
        EXPECT_EQ(ui->menuGraph->currentNode(), "ShopNode") << row.button;
        // The node is right immediately after the click; the offer inside it is given a tenth of a
        // second to settle before it is checked.
        t.Seconds(0.1);
        EXPECT_TRUE(Shown(row.shown)) << row.button;
        EXPECT_FALSE(Shown(row.hidden)) << row.button;
        t.Seconds(0.3);
    }
}

// Each hosting tab shows its own screen when it opens; a screen sending the player to another node (a shop item
// too dear, a video for cash) opens the tab that holds it.
TEST_F(MainMenuSceneTest, HostedScreensOpenWithTheirTabsAndTheGraphOpensTheTabItGoesTo) {
    struct {
        const char* tab;
        int index;
        const char* node;
        const char* screen;
    } rows[] = {{"ShopTab", UI::kShopTab, "ShopNode", "ShopTitle"},
                {"ProfileTab", UI::kProfileTab, "ProfileNode", "Profile"},
                {"LeadersTab", UI::kLeadersTab, "TrophyBoard", "TrophyLeaderboard"},
                {"DailyTab", UI::kDailyTab, "DailyNode", "DailyTitle"},
                {"FreeTab", UI::kFreeStuffTab, "FreeStuff", "FreeTitle"}};
    t.Seconds(0.5);
    for (auto& row : rows) {
        // This tab raises the offline popup, which has to be hidden before the next click; the
        // helper does that.
        if (row.index == UI::kLeadersTab) {
            OpenLeaderboards();
        } else {
            t.Click(Find(row.tab));
        }
        EXPECT_EQ(OnlyPanelShown(), row.index) << row.tab;
        EXPECT_EQ(ui->menuGraph->currentNode(), row.node) << row.tab;
        EXPECT_TRUE(Shown(row.screen)) << row.tab;
        t.Seconds(0.3);
    }
    OpenLeaderboards();
    // Switches boards inside the tab. Leaving the daily board open here is what gives the last
    // check of the test its point: the tab must come back on the trophy board.
    t.Click(Find("DailyBoardButton"));
    EXPECT_TRUE(Shown("DailyLeaderboard"));
    EXPECT_FALSE(Shown("TrophyLeaderboard"));
    t.Seconds(0.3);
    t.Click(Find("PlayTab"));
    t.Seconds(0.3);
    for (const char* node : {"BagNode", "FreeStuff"}) {
        // Moves the graph directly, with no tab clicked, so the tab has to follow the node and not
        // the other way round.
        ASSERT_TRUE(ui->menuGraph->GoTo(node));
        // The std::string makes this a comparison of text; two const char* would compare
        // addresses.
        EXPECT_EQ(OnlyPanelShown(), node == std::string("BagNode") ? UI::kShopTab : UI::kFreeStuffTab) << node;
        EXPECT_TRUE(Shown(node)) << node;
        t.Seconds(0.3);
    }
    // Back to the leaderboards from elsewhere: the tab opens on its first board again.
    OpenLeaderboards();
    EXPECT_EQ(ui->menuGraph->currentNode(), "TrophyBoard");
    EXPECT_TRUE(Shown("TrophyLeaderboard"));
}

TEST_F(MainMenuSceneTest, AnAvatarChosenInTheShopShowsAtOnceInTheTopBarAndTheProfile) {
    // The top bar's picture and the profile's are both named "Avatar"; a hidden tab's are not found.
    auto pictures = [&] {
        std::vector<std::string> shown;
        for (auto* image : t.world.FindObjectsOfType<eng::ui::Image>())
            if (image->gameObject().name() == "Avatar") shown.push_back(image->sprite);
        return shown;
    };
    t.Seconds(0.5);
    const std::string stored = golf::AvatarSelector::Picture(golf::GolfInfo::AvatarNum());
    // A single entry, because the profile tab is closed and its picture is not found.
    EXPECT_EQ(pictures(), std::vector<std::string>{stored}) << "the top bar shows the stored avatar";
    // The profile has shown the stored one before the new choice.
    t.Click(Find("ProfileTab"));
    t.Seconds(0.3);
    // Two copies of the same sprite, one from the top bar and one from the profile. Comparing
    // whole vectors checks the number of pictures as well as their content.
    EXPECT_EQ(pictures(), std::vector<std::string>(2, stored));
    t.Click(Find("ShopTab"));
    t.Seconds(0.3);
    t.Click(Find("AvatarsButton"));
    EXPECT_EQ(ui->menuGraph->currentNode(), "AvatarNode");
    // Makes sure the choice differs from the stored avatar: a stored 5 gives 6, and another number
    // gives 5.
    const int chosen = golf::GolfInfo::AvatarNum() == 5 ? 6 : 5;  // both free
    t.Click(Find("AvatarTile" + std::to_string(chosen)));
    EXPECT_EQ(golf::GolfInfo::AvatarNum(), chosen);
    const std::string picture = golf::AvatarSelector::Picture(chosen);
    // If both avatars had the same picture, the checks below would pass without an update, so the
    // test stops here in that case.
    ASSERT_NE(picture, stored);
    EXPECT_EQ(Find("ChosenAvatar").GetComponent<eng::ui::Image>()->sprite, picture);
    t.Seconds(0.3);
    t.Click(Find("ProfileTab"));
    EXPECT_EQ(pictures(), std::vector<std::string>(2, picture)) << "the menu still shows the old avatar";
}

TEST_F(MainMenuSceneTest, MailboxBadgesCountTheGiftsAndHideWithoutThem) {
    t.Seconds(0.2);
    EXPECT_FALSE(ui->NotifMainMenu->activeSelf());
    EXPECT_FALSE(ui->NotifReceiveGift->activeSelf());
    EXPECT_FALSE(ui->ViewportMailbox->activeSelf());
    EXPECT_TRUE(ui->EmptyGiftMailBox->activeSelf());
    // The gifts are bare elements put straight into the mailbox's container, so the badges must
    // follow the container's content. Both have the same name and must still count as two.
    eng::GameObject& first = eng::ui::CreateElement(*ui->ContentMailBox, "Gift");
    eng::ui::CreateElement(*ui->ContentMailBox, "Gift");
    t.Frames(1);
    EXPECT_TRUE(ui->NotifMainMenu->activeSelf());
    EXPECT_TRUE(ui->NotifReceiveGift->activeSelf());
    EXPECT_TRUE(ui->ViewportMailbox->activeSelf());
    EXPECT_FALSE(ui->EmptyGiftMailBox->activeSelf());
    EXPECT_EQ(ui->NbrNotifMainMenu->text, "2");
    EXPECT_EQ(ui->NbrNotifReceiveGift->text, "2");
    eng::GameObject::Destroy(&first);
    // The destroyed gift gets two frames to leave the container and the count, against the one
    // frame that adding took. `first` must not be used after this.
    t.Frames(2);
    EXPECT_EQ(ui->NbrNotifMainMenu->text, "1");
}

TEST_F(MainMenuSceneTest, SettingsTogglesStoreTheirValuesAndKidsModeSnapsBackOn) {
    t.Seconds(0.5);
    t.Click(Find("SettingsButton"));
    t.Click(Find("CameraToggle"));
    // The default of -1 is neither of the stored values, so a toggle that saved nothing fails too.
    // A 0 after one click also shows that the setting started on.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CinemaVal", -1), 0);
    t.Click(Find("EliminationToggle"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("EliminationVal", -1), 0);
    t.Click(Find("SoundToggle"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("SoundFX", -1), 0);
    t.Click(Find("KidsToggle"));
    // Whatever the two clicks do in between, the toggle must end on, and the stored value must
    // agree with what is shown.
    t.Click(Find("KidsToggle"));
    EXPECT_TRUE(Find("KidsToggle").GetComponent<eng::ui::Toggle>()->isOn());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("KidsMode", -1), 1);
}

TEST_F(MainMenuSceneTest, ANameTypedInTheEditorIsFilteredStoredAndShown) {
    t.Seconds(0.5);
    t.Click(Find("SettingsButton"));
    t.Click(Find("EditNameButton"));
    eng::ui::Popup* popup = eng::ui::Popups::Get("EditName");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    // With nothing typed yet the confirm button is off; the filtered name has to switch it on
    // further down.
    ASSERT_FALSE(popup->buttons[0]->interactable);
    t.Click(Find("NameInput"));
    // The field must have been clicked first to receive the text. Filtering drops the \"!\" and
    // reduces the two spaces to one, so \"Ann  Lee!\" becomes \"Ann Lee\".
    eng::InputFeed::Type("Ann  Lee!");
    t.Frames(2);
    EXPECT_EQ(Find("NameInput").GetComponent<eng::ui::InputField>()->text(), "Ann Lee");
    ASSERT_TRUE(popup->buttons[0]->interactable);
    t.Click(popup->buttons[0]->gameObject());
    // Leaves the popup time to close; its visibility is checked last.
    t.Seconds(1);
    EXPECT_EQ(eng::PlayerPrefs::GetString("PlayerUserName"), "Ann Lee");
    EXPECT_EQ(Find("PlayerName").GetComponent<eng::ui::Text>()->text, "Ann Lee");
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(MainMenuSceneTest, EscapeClosesTheNameEditor) {
    t.Seconds(0.5);
    t.Click(Find("SettingsButton"));
    t.Click(Find("EditNameButton"));
    eng::ui::Popup* popup = eng::ui::Popups::Get("EditName");
    ASSERT_TRUE(popup && popup->isVisible());
    // The options panel under the popup closes on this same key when nothing covers it, so one
    // press must be used up by the popup.
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    t.Seconds(1);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(ui->Panels[UI::kOptionsPanel]->activeSelf()) << "only the popup closes";
}

// The menu's music: on as a session starts, off from the options' toggle, and that choice holds for the menu built
// next (the map follows it the same way).
TEST_F(MainMenuSceneTest, TheMusicPlaysUntilTheOptionsToggleTurnsItOffForTheSession) {
    t.Frames(1);
    EXPECT_TRUE(ui->Music->isPlaying());
    EXPECT_EQ(t.PlayedCount("MenuMusic"), 1);
    t.Seconds(0.5);
    t.Click(Find("SettingsButton"));
    EXPECT_EQ(Find("MusicStateText").GetComponent<eng::ui::Text>()->text, "On");
    t.Click(Find("MusicToggle"));
    EXPECT_FALSE(ui->Music->isPlaying());
    EXPECT_EQ(Find("MusicStateText").GetComponent<eng::ui::Text>()->text, "Off");
    // Waits longer than the clip lasts, so a loop that was merely hidden and not stopped would
    // have added a second start to the record.
    t.Seconds(golf::MenuMusic::kSeconds + 1);
    EXPECT_EQ(t.PlayedCount("MenuMusic"), 1) << "a stopped loop does not start again";

    // LoadSceneNow finds the scene by name, so it has to be registered first; SetUp built the menu
    // directly, without registering it.
    golf::MainMenuScene::Register();
    t.world.LoadSceneNow(golf::MainMenuScene::Name);
    t.Seconds(0.5);
    // Read through UI::instance, as the load built a new menu. The start count stays at 1 below,
    // so the new menu must not even begin the tune and then stop it.
    EXPECT_FALSE(UI::instance->Music->isPlaying());
    EXPECT_EQ(t.PlayedCount("MenuMusic"), 1);
    t.Click(Find("SettingsButton"));
    EXPECT_EQ(Find("MusicStateText").GetComponent<eng::ui::Text>()->text, "Off");
    EXPECT_FALSE(Find("MusicToggle").GetComponent<eng::ui::Toggle>()->isOn());
}

// Where the sounds go: counts the music's stops (its starts are in the sound player's record).
class MusicStops : public eng::audio::AudioOutput {
public:
    void PlayOneShot(const std::string&, const std::string&, float) override {}
    // The comparison is added as a number: 1 for the menu music's clip, 0 for other sounds, whose
    // stops are left out.
    void Stop(const std::string&, const std::string& name) override { count += name == golf::MenuMusic::kClip; }
    void SetMasterVolume(float) override {}
    int count = 0;
};

// The music plays on from the menu to the map and back, looping at its own end, and ends where play begins.
TEST_F(MainMenuSceneTest, TheMusicPlaysOnAcrossTheMenuAndTheMapAndEndsInPlay) {
    // The test keeps its own shared pointer, so it can read the count after handing the output to
    // the sound player.
    auto stops = std::make_shared<MusicStops>();
    eng::audio::SoundPlayer::SetOutput(stops);
    golf::MainMenuScene::Register();
    golf::MapScene::Register();
    // An empty scene in place of play: nothing in it asks for the music, which must then stop by
    // itself.
    eng::World::RegisterScene("PlayStandIn", [](eng::World&) {});
    t.Frames(1);
    ASSERT_EQ(t.PlayedCount(golf::MenuMusic::kClip), 1);
    t.Seconds(0.5);
    t.Click(Find("LevelsButton"));
    ASSERT_EQ(t.world.activeScene(), golf::MapScene::Name);
    t.Seconds(0.5);
    t.Click(Find("MenuButton"));
    ASSERT_EQ(t.world.activeScene(), golf::MainMenuScene::Name);
    EXPECT_TRUE(UI::instance->Music->isPlaying());
    // Two scene changes have passed and the count is still 1. Together with zero stops this shows
    // that one playing tune was carried over, not ended and begun again.
    EXPECT_EQ(t.PlayedCount(golf::MenuMusic::kClip), 1) << "neither scene starts the tune again";
    EXPECT_EQ(stops->count, 0);
    // The time already spent on clicks and loads is subtracted, so the wait ends 0.1 s after the
    // first turn. If the clip lasted 30 s and 1.5 s had gone, it would be 30 - 1.5 + 0.1 = 28.6 s.
    t.Seconds(golf::MenuMusic::kSeconds - eng::Time::time + 0.1);  // just past the end of the first turn
    EXPECT_EQ(t.PlayedCount(golf::MenuMusic::kClip), 2) << "the loop goes on at the clip's end";
    t.world.LoadSceneNow("PlayStandIn");
    t.Frames(1);
    EXPECT_EQ(stops->count, 1);
    // Besides falling silent, the object that lived on through the menu and the map must be gone.
    EXPECT_EQ(t.world.Find("Music"), nullptr);
}

// The back key closes an overlay of the menu and nothing under it.
TEST_F(MainMenuSceneTest, EscapeClosesTheStatisticsWindowAlone) {
    t.Seconds(0.5);
    t.Click(Find("FriendsTab"));
    t.Click(Find("RankingFriendsTab"));
    t.Click(Find("RowBack"));
    ASSERT_TRUE(ui->WindowStats->activeSelf());
    // On a bare tab this key leads back to the default tab, so the window has to take the press
    // before the tab bar does.
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    t.Frames(2);
    EXPECT_FALSE(ui->WindowStats->activeSelf());
    EXPECT_TRUE(ui->AddGems->gameObject().activeSelf());
    EXPECT_TRUE(ui->AddCoins->gameObject().activeSelf());
    EXPECT_EQ(OnlyPanelShown(), UI::kFriendsTab) << "the tab under the window stays";
}

TEST_F(MainMenuSceneTest, EscapeClosesTheOptionsPanelAndReopensTheDefaultTab) {
    t.Seconds(0.5);
    OpenLeaderboards();
    t.Click(Find("SettingsButton"));
    ASSERT_EQ(OnlyPanelShown(), UI::kOptionsPanel);
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    t.Frames(1);
    EXPECT_FALSE(ui->Panels[UI::kOptionsPanel]->activeSelf());
    EXPECT_TRUE(ui->BottomMenu->activeSelf());
    EXPECT_TRUE(ui->AddGems->gameObject().activeSelf());
    // Passes the 0.1 s delay after which the default tab opens, as when the options are closed
    // with their button.
    t.Seconds(0.15);
    EXPECT_EQ(OnlyPanelShown(), UI::kDefaultTab);
    EXPECT_TRUE(OpenFlag(UI::kDefaultTab));
}

// The back key on a tab returns to the menu's default tab, as closing the options does, whichever tab was open
// before; on the default tab it changes nothing.
TEST_F(MainMenuSceneTest, EscapeOnATabReturnsToTheDefaultTab) {
    struct Case {
        const char* before;  // the tab opened first, so that the menu graph has a node to go back to
        const char* tab;
        const char* inside;  // a control of the tab pressed once it is open, or null
    };
    // Covers tabs with and without a screen in the menu graph, and two where a control has moved
    // the graph further inside the tab. The last row presses the key on the default tab, where it
    // must change nothing.
    const Case cases[] = {
        {"LeadersTab", "ShopTab", nullptr}, {"LeadersTab", "ShopTab", "BagButton"},
        {"ShopTab", "ProfileTab", nullptr}, {"ShopTab", "LeadersTab", "DailyBoardButton"},
        {"ShopTab", "DailyTab", nullptr},   {"ShopTab", "FreeTab", nullptr},
        {"ShopTab", "FriendsTab", nullptr}, {"ShopTab", "PlayTab", nullptr},
    };
    t.Seconds(0.5);
    // The cases share one world: each starts from the default tab that the one before it returned
    // to, so a failure can carry over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.tab);
        for (const char* name : {c.before, c.tab, c.inside}) {
            // Skips the missing third step of the rows that press no control inside the tab.
            if (!name) continue;
            t.Click(Find(name));
            for (auto* popup : eng::ui::Popups::Visible()) popup->Hide();  // offline, the boards say so
            t.Seconds(0.3);
        }
        eng::InputFeed::KeyPress(eng::KeyCode::Escape);
        // Long enough for the default tab to open and for the lock to end, since the released
        // buttons are checked too.
        t.Seconds(0.3);
        EXPECT_EQ(OnlyPanelShown(), UI::kDefaultTab);
        EXPECT_TRUE(OpenFlag(UI::kDefaultTab));
        ExpectTabsReleasedBut(UI::kDefaultTab);
    }
}

TEST_F(MainMenuSceneTest, TheRankingHoldsThePlayersOwnRowUnderTheNameTheTopBarShows) {
    t.Seconds(0.5);
    t.Click(Find("FriendsTab"));
    t.Click(Find("RankingFriendsTab"));
    const std::string shown = Find("PlayerName").GetComponent<eng::ui::Text>()->text;
    // rfind from position 0 can match just at the start, so this tests for a prefix: \"Guest12\"
    // gives 0, while \"MyGuest\" gives npos and fails.
    ASSERT_EQ(shown.rfind("Guest", 0), 0u) << "a new player is a guest";
    EXPECT_EQ(Find("LoginText").GetComponent<eng::ui::Text>()->text, shown);
    // The rank is written with two digits, so first place reads \"01\" and not \"1\".
    EXPECT_EQ(Find("RankText").GetComponent<eng::ui::Text>()->text, "01");
}

}  // namespace
