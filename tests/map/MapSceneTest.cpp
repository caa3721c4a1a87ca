/*
 * Opens the map scene in a test world and checks what it shows and where each press or key leads.
 * The play and menu scenes are replaced by builders that only note their name and count the loads,
 * so leaving the map can be checked without building either scene. A typical test first sets the
 * saved values or screen size, then opens the map, clicks or sends input, lets frames run, and
 * reads the result from the objects, the match info or the saved values. The noted name and count
 * are static and are reset before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MapTestWorld.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/DebugActions.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Navigation.h"
#include "engine/ui/kit/Popup.h"
#include "game/map/MapCanvasGUI.h"
#include "game/map/MapScroller.h"
#include "game/play/course/CourseRegistry.h"
#include "game/profile/GolfInfo.h"
#include "game/profile/LevelCatalogue.h"
#include "game/scenes/MapScene.h"
#include "game/ui/AudioSource.h"
#include "game/ui/MenuMusic.h"

namespace golf {
namespace {

class MapSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        loaded.clear();
        loads = 0;
        MapScene::Register();
        // The builders capture the name pointer by value, since the loop variable is gone by the
        // time a scene loads.
        for (const char* scene : {MapCanvasGUI::PlayScene, MapCanvasGUI::MenuScene})
            eng::World::RegisterScene(scene, [scene](eng::World&) {
                loaded = scene;
                ++loads;
            });
    }
    // Values the map is to open with, such as the page or the ball skin, must be set before this
    // call.
    void Open() {
        t.world.LoadSceneNow(MapScene::Name);
        t.Frames(2);
    }
    // Throws with the name instead of returning null, so a missing or inactive object fails the
    // test with a readable message. To check that something is hidden, the tests call Find
    // themselves and expect null.
    eng::GameObject& Object(const std::string& name) {
        eng::GameObject* o = t.world.Find(name);
        if (!o) throw std::runtime_error("no active " + name);
        return *o;
    }
    static bool PanelShown() { return eng::ui::Navigation::Instance().IsActive(MapCanvasGUI::PanelNode); }
    // Dereferences the result unchecked, so the map must be open before this is called.
    MapScroller& Scroller() { return *t.world.FindObjectOfType<MapScroller>(); }
    // Whether the element's centre is on the screen.
    bool OnScreen(const std::string& name) {
        // Only the centre counts and the screen's edges are included, so an element cut off by the
        // edge still passes while its middle is visible.
        const eng::Vector2 c = eng::ui::RectTransform::Of(Object(name))->screenRect().center();
        return c.x >= 0 && c.x <= float(eng::Screen::width()) && c.y >= 0 && c.y <= float(eng::Screen::height());
    }
    test::MapTestWorld t;
    // Outlive the test: the scene registry keeps the builders.
    static inline std::string loaded;
    static inline int loads = 0;
};

TEST_F(MapSceneTest, HasOneButtonPerCatalogueLevelOnItsMapsPage) {
    Open();
    const LevelCatalogue catalogue = *LevelCatalogue::Load(FindContentDir()).catalogue;
    for (const LevelEntry& e : catalogue.levels()) {
        const std::string name = "MapLevel" + std::to_string(e.number);
        const MapLevelUI* level = Object(name).GetComponent<MapLevelUI>();
        ASSERT_NE(level, nullptr) << name;
        EXPECT_EQ(level->levelNumber, e.number);
        EXPECT_EQ(level->Sender, e.name);
        // Eight levels to a page, counted from 0: level 8 gives 7 / 8 = 0 and level 9 gives 8 / 8
        // = 1. The 19 pages expected below hold 19 * 8 = 152 levels, which is why there is no
        // button for 153.
        EXPECT_EQ(level->mapInt, (e.number - 1) / 8) << name;
        EXPECT_EQ(level->stars.size(), 3u);
    }
    EXPECT_EQ(Scroller().pageCount, 19);
    EXPECT_EQ(Object("MapTitle3").GetComponent<eng::ui::Text>()->text, "Castle 1");
    EXPECT_EQ(t.world.Find("MapLevel153"), nullptr);
}

TEST_F(MapSceneTest, PressingAnOpenLevelShowsItsPanelWithThePlayersBallAndEffect) {
    GolfInfo::SetCurrentBallSkin(3);
    GolfInfo::SetCurrentHoleEffects(1);
    // Stars on level 8 open level 9. Level 9 is the first on page 1, so that page is set too and
    // its button is in view for the click.
    eng::PlayerPrefs::SetInt("Level.008.StarsCount", 2);
    GolfInfo::SetMapPage(1);
    Open();
    t.Click(Object("MapLevel9"));
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Object("LoadPanelLevel").GetComponent<eng::ui::Text>()->text, "9");
    EXPECT_EQ(MatchInfo::LevelToLoad, "Beach1_1");
    EXPECT_EQ(MatchInfo::LevelIntLoad, 9);
    EXPECT_EQ(MatchInfo::SetModeType, MatchInfo::ModeType::SinglePlayer);
    EXPECT_EQ(GolfInfo::MapPage(), 1);
    EXPECT_NE(t.world.Find("LoadPanelBall3"), nullptr);
    EXPECT_EQ(t.world.Find("LoadPanelBall0"), nullptr);
    EXPECT_NE(t.world.Find("LoadPanelEffect1"), nullptr);
    EXPECT_EQ(t.world.Find("LoadPanelEffect0"), nullptr);

    t.Click(Object("BackButton"));
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(eng::ui::Navigation::Instance().IsActive("MapNode"));
    auto* gui = Object(MapCanvasGUI::ObjectName).GetComponent<MapCanvasGUI>();
    // With the panel closed, Find would miss these images whatever their own flags say. Reading
    // activeSelf shows that closing switched the images off themselves, so the next opening does
    // not start with an old choice showing.
    EXPECT_FALSE(gui->ballImages[3]->gameObject().activeSelf());
    EXPECT_FALSE(gui->holeImages[1]->gameObject().activeSelf());
}

TEST_F(MapSceneTest, ThePanelsPlayControlLoadsTheLevelOnce) {
    Open();
    t.Click(Object("MapLevel1"));
    // A second press in the frame of the first, before the load takes effect, starts nothing more.
    auto* gui = Object(MapCanvasGUI::ObjectName).GetComponent<MapCanvasGUI>();
    // Called directly because no frame runs between the two calls; both come before the load takes
    // effect in the frames below.
    gui->PlayLevel();
    gui->PlayLevel();
    t.Frames(2);
    EXPECT_EQ(loaded, "SingleMatchMode");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(MatchInfo::LevelToLoad, "River1_1");
}

TEST_F(MapSceneTest, TheMenuControlGoesBackToTheMainMenu) {
    Open();
    t.Click(Object("MenuButton"));
    EXPECT_EQ(loaded, "MainMenu");
    EXPECT_EQ(loads, 1);
}

// The map plays the menu's music when the session has it on, and nothing when the player turned it off.
TEST_F(MapSceneTest, PlaysTheMenuMusicAsTheSessionHasIt) {
    eng::audio::SoundPlayer::SetMasterVolume(1);
    for (bool on : {true, false}) {
        MenuMusic::SetOn(on);
        // Both rounds share one record of played sounds, so the first round's clip must be dropped
        // or the silent round would count it.
        eng::audio::SoundPlayer::ClearPlayed();
        Open();
        auto* music = Object("Music").GetComponent<AudioSource>();
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->isPlaying(), on);
        int played = 0;
        for (const auto& s : eng::audio::SoundPlayer::Played()) played += s.name == MenuMusic::kClip;
        EXPECT_EQ(played, on ? 1 : 0) << (on ? "on" : "off");
    }
    // The setting belongs to MenuMusic and not to this test's world, so it is put back on for the
    // tests that follow.
    MenuMusic::SetOn(true);
}

// The back key: from the level panel to the map, as the panel's own button; from the map to the menu.
TEST_F(MapSceneTest, EscapeClosesTheLevelPanelThenLeavesForTheMenu) {
    GolfInfo::SetCurrentBallSkin(3);
    Open();
    t.Click(Object("MapLevel1"));
    ASSERT_TRUE(PanelShown());
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    t.Frames(2);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(eng::ui::Navigation::Instance().IsActive("MapNode"));
    auto* gui = Object(MapCanvasGUI::ObjectName).GetComponent<MapCanvasGUI>();
    EXPECT_FALSE(gui->ballImages[3]->gameObject().activeSelf()) << "closed as the Back button closes it";
    // One press may do only one thing: the Escape that closes the panel must not also leave the
    // map. The second press, with the panel gone, does that.
    EXPECT_TRUE(loaded.empty());
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    t.Frames(2);
    EXPECT_EQ(loaded, "MainMenu");
    EXPECT_EQ(loads, 1);
}

TEST_F(MapSceneTest, PressesInTheFrameOfTheMenuControlLoadNothingMore) {
    Open();
    auto* gui = Object(MapCanvasGUI::ObjectName).GetComponent<MapCanvasGUI>();
    // Gives PlayLevel a level to load, so that its doing nothing comes from the menu load already
    // asked for and not from an empty choice.
    MatchInfo::LevelToLoad = "River1_1";
    gui->BackToMenu();
    gui->BackToMenu();
    gui->PlayLevel();
    t.Frames(2);
    EXPECT_EQ(loaded, "MainMenu");
    EXPECT_EQ(loads, 1);
}

TEST_F(MapSceneTest, TheLevelPanelHidesTheMenuControl) {
    Open();
    ASSERT_TRUE(Object("MenuButton").activeInHierarchy());
    t.Click(Object("MapLevel1"));
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(t.world.Find("MenuButton"), nullptr);
}

TEST_F(MapSceneTest, PressingALockedLevelSaysSoAndChangesNothing) {
    Open();
    // No stars are saved for level 1, so level 2 is still locked. The press must leave both the
    // chosen level and the saved page untouched.
    t.Click(Object("MapLevel2"));
    EXPECT_FALSE(PanelShown());
    ASSERT_EQ(eng::ui::Popups::Visible().size(), 1u);
    EXPECT_EQ(eng::ui::Popups::Visible()[0]->LabelTexts(),
              (std::vector<std::string>{"Level Locked", "Please Pass Unlocked Level to Unlock!"}));
    EXPECT_TRUE(MatchInfo::LevelToLoad.empty());
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("MapPage"));
}

struct ScreenShape {
    int width, height;
};

class MapOnScreen : public MapSceneTest, public ::testing::WithParamInterface<ScreenShape> {};

// Whatever the screen's shape, the page of the level last opened fills it: all its eight levels, none of the
// pages beside it.
TEST_P(MapOnScreen, OpensOnThePageOfTheLevelLastOpened) {
    // Set before the map opens, so the pages are laid out for this shape from the start.
    eng::Screen::SetSize(GetParam().width, GetParam().height);
    GolfInfo::SetMapPage(14);
    Open();
    EXPECT_EQ(Scroller().CurrentPage(), 14);
    // Page 14 holds levels 14 * 8 + 1 = 113 to 15 * 8 = 120. Levels 112 and 121 are the nearest
    // neighbours on either side, so they would show first if a page were too narrow for the
    // screen.
    for (int level = 113; level <= 120; ++level) EXPECT_TRUE(OnScreen("MapLevel" + std::to_string(level))) << level;
    EXPECT_FALSE(OnScreen("MapLevel112"));
    EXPECT_FALSE(OnScreen("MapLevel121"));
    EXPECT_FALSE(OnScreen("MapLevel1"));
}

INSTANTIATE_TEST_SUITE_P(Screens, MapOnScreen,
                         ::testing::Values(ScreenShape{1280, 720}, ScreenShape{1024, 768}, ScreenShape{2340, 1080}));

TEST_F(MapSceneTest, AnOutOfRangePageOpensTheNearestEnd) {
    GolfInfo::SetMapPage(99);
    Open();
    // The pages run from 0 to 18, so 99 is brought down to 18, whose last level is 152.
    EXPECT_EQ(Scroller().CurrentPage(), 18);
    EXPECT_TRUE(OnScreen("MapLevel152"));
}

// A quick flick leaves the pages gliding after the finger lifts, slower each frame, until they rest.
TEST_F(MapSceneTest, AFlickGlidesOnAndComesToRest) {
    Open();
    auto* scroll = Scroller().scroll;
    eng::Vector2 at{900, 300};
    eng::InputFeed::MouseMove(at);
    eng::InputFeed::MouseDown(at);
    t.Frames(1);
    for (int i = 0; i < 6; ++i) {
        // Moving left by 60 pixels in each of six frames draws later pages in, so the normalized
        // position grows from 0 and the velocity is positive.
        at.x -= 60;
        eng::InputFeed::MouseMove(at);
        t.Frames(1);
    }
    eng::InputFeed::MouseUp(at);
    t.Frames(1);
    const float released = scroll->horizontalNormalizedPosition();
    ASSERT_GT(released, 0);
    float speed = Scroller().velocity();
    ASSERT_GT(speed, 0);
    t.Frames(10);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), released);
    EXPECT_LT(Scroller().velocity(), speed);
    t.Frames(600);
    // The speed has to reach exactly 0, not just become small. Otherwise the pages would creep on
    // and the exact comparison of positions below could fail.
    EXPECT_EQ(Scroller().velocity(), 0);
    const float rest = scroll->horizontalNormalizedPosition();
    t.Frames(10);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), rest);
}

TEST_F(MapSceneTest, TheScoreConversionRunsOnTheOpenMap) {
    Open();
    // Written after the map has opened, so the stars can only come from the action called next.
    // The third star must then show on the open map without loading it again.
    eng::PlayerPrefs::SetInt("River1_1Score", 1);
    ASSERT_TRUE(eng::DebugActions::Call("UpdateScore", {}));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Level.001.StarsCount"), 3);
    EXPECT_NE(t.world.Find("MapLevel1Star3"), nullptr);
    ASSERT_TRUE(eng::DebugActions::Call("SetParTable", {}));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Beach1_8Par"), 4);
}

}  // namespace
}  // namespace golf
