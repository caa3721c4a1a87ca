/*
 * Checks the level map against star counts kept in PlayerPrefs: which levels are locked, how many
 * stars each button shows, which one carries the marker, and what is sent to the backend. Stars
 * get in either through Store, which only writes them, or through LevelMapsUI::CompleteLevel,
 * which also refreshes an open map. Start() makes the buttons and runs one frame, and that frame
 * does the first refresh and the upload, so stored values and the backend must be ready before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MapBackend.h"
#include "MapTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/profile/PrefKeys.h"
#include "game/scenes/MapScene.h"

namespace golf {
namespace {

class LevelMapsUITest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!eng::World::HasScene(MapScene::Name)) MapScene::Register();  // the marker's animation
    }
    // Entry i belongs to level i + 1, and levels past the end of the list keep what they had. The
    // keys are written directly, so an open map is not refreshed.
    static void Store(const std::vector<int>& stars) {
        for (size_t i = 0; i < stars.size(); ++i)
            eng::PlayerPrefs::SetInt(PrefKeys::LevelStarsCount(int(i) + 1), stars[i]);
    }
    // The map screen as it starts: refresh, marker, upload.
    LevelMapsUI& Start(int levels) {
        LevelMapsUI& map = t.Buttons(levels);
        t.Frames(1);
        return map;
    }
    int StarsShown(int level) {
        int shown = 0;
        for (eng::GameObject* star : t.Level(level).stars) shown += star->activeSelf();
        return shown;
    }
    // The level whose button carries the marker's animation; 0 for none, -1 for more than one.
    int Marked(int levels) {
        int marked = 0;
        for (int n = 1; n <= levels; ++n) {
            auto* animator = t.Level(n).GetComponent<eng::Animator>();
            if (!animator || !animator->controller) continue;
            EXPECT_EQ(animator->controller->name(), "JellyButtonIdle");
            // A second hit turns the result to -1 and further ones leave it there, as -1 also
            // counts as set.
            marked = marked ? -1 : n;
        }
        return marked;
    }
    test::MapTestWorld t;
};

struct MapCase {
    // Becomes part of the test's name, so gtest needs it to be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::vector<int> stored;      // stars of levels 1, 2, ...
    std::vector<bool> locked;     // levels 1..8
    std::vector<int> starsShown;  // levels 1..8
    int marker;
};

class MapStart : public LevelMapsUITest, public ::testing::WithParamInterface<MapCase> {};

// Level 1 is open with nothing stored. In FirstThreePlayed the star of level 3 opens level 4,
// which has none and so keeps level 5 shut; the marker goes to 4, the highest open level. The
// button's flag and the static lookup have to agree.
TEST_P(MapStart, LocksShowsStarsAndMarksTheFurthestOpenLevel) {
    const MapCase& c = GetParam();
    Store(c.stored);
    Start(8);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(t.Level(n).IsLocked, c.locked[n - 1]) << "level " << n;
        EXPECT_EQ(LevelMapsUI::IsLevelLocked(n), c.locked[n - 1]) << "level " << n;
        EXPECT_EQ(StarsShown(n), c.starsShown[n - 1]) << "level " << n;
    }
    EXPECT_EQ(Marked(8), c.marker);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MapStart,
    ::testing::Values(
        MapCase{"Fresh", {}, {false, true, true, true, true, true, true, true}, {0, 0, 0, 0, 0, 0, 0, 0}, 1},
        // Only the level just before counts: level 6 opens behind level 5's star though 2 to 4 have none.
        MapCase{"Level5OneStar",
                {0, 0, 0, 0, 1},
                {false, true, true, true, true, false, true, true},
                {0, 0, 0, 0, 1, 0, 0, 0},
                6},
        MapCase{"FirstThreePlayed",
                {3, 2, 1},
                {false, false, false, false, true, true, true, true},
                {3, 2, 1, 0, 0, 0, 0, 0},
                4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMapsUITest, AnOpenButtonTakesTheOpenLookAndALockedOneKeepsItsOwn) {
    LevelMapsUI& map = t.Buttons(2);
    eng::ui::Image* images[2];
    for (int n = 1; n <= 2; ++n) {
        images[n - 1] = &t.world.CreateObject("Picture").AddComponent<eng::ui::Image>();
        images[n - 1]->sprite = "locked";
        t.Level(n).buttonImage = images[n - 1];
        // An open button shows lockSprite, whatever the name suggests. Both buttons get one, and
        // with no stars stored only level 1 is open to use it.
        t.Level(n).lockSprite = "open";
    }
    map.UpdateMapLevels();
    EXPECT_EQ(images[0]->sprite, "open");
    EXPECT_EQ(images[1]->sprite, "locked");
}

TEST_F(LevelMapsUITest, CompletingKeepsTheBetterCountAndRefreshesTheOpenMap) {
    Start(4);
    LevelMapsUI::CompleteLevel(3, 3);
    // The lower count leaves 3 stored, yet the log line reports the 2 passed in. No frame runs
    // afterwards, so the stars and the lock of level 4 show that the call refreshed the map
    // itself.
    LevelMapsUI::CompleteLevel(3, 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Level.003.StarsCount"), 3);
    EXPECT_EQ(StarsShown(3), 3);
    EXPECT_FALSE(t.Level(4).IsLocked);
    EXPECT_TRUE(eng::Log::Contains(" The level number is and the star count is 2"));
    EXPECT_TRUE(eng::Log::Contains("Level.003.StarsCount is the level key"));
}

struct CountCase {
    int level;
    int stars;
    const char* key;
    int stored;  // -1: nothing stored
};

class CompleteCount : public LevelMapsUITest, public ::testing::WithParamInterface<CountCase> {};

// Counts from outside 0..3 are taken as the nearest bound, and a level below 1 is refused, so the map never holds
// a count the stars cannot show.
TEST_P(CompleteCount, StoresOnlyCountsTheMapCanShow) {
    const CountCase& c = GetParam();
    LevelMapsUI::CompleteLevel(c.level, c.stars);
    if (c.stored < 0)
        EXPECT_FALSE(eng::PlayerPrefs::HasKey(c.key));
    else
        EXPECT_EQ(eng::PlayerPrefs::GetInt(c.key, -1), c.stored);
}

// 9 is cut to 3, while -2 becomes 0, and a count of 0 leaves no key behind. The number in the key
// is padded to three digits, so 7 gives 007 and 152 fills it.
INSTANTIATE_TEST_SUITE_P(Counts, CompleteCount,
                         ::testing::Values(CountCase{7, 1, "Level.007.StarsCount", 1},
                                           CountCase{7, 9, "Level.007.StarsCount", 3},
                                           CountCase{7, -2, "Level.007.StarsCount", -1},
                                           CountCase{0, 3, "Level.000.StarsCount", -1},
                                           CountCase{152, 3, "Level.152.StarsCount", 3}));

TEST_F(LevelMapsUITest, CompletingWithoutAMapScreenStillStores) {
    // The test means nothing if a map from an earlier test is still set here, so it stops at once.
    ASSERT_EQ(LevelMapsUI::_instance, nullptr);
    LevelMapsUI::CompleteLevel(12, 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Level.012.StarsCount"), 2);
}

TEST_F(LevelMapsUITest, UploadSendsTheLevelsUpToTheFirstWithoutStarsThenMarksItDone) {
    test::MapBackend backend(true);
    // The zero of level 3 ends the walk, so the three stars of level 4 are not sent.
    Store({1, 2, 0, 3});
    LevelMapsUI& map = Start(4);
    using Entry = std::pair<std::string, std::string>;
    EXPECT_EQ(backend.userData, (std::vector<Entry>{{"Level.001.StarsCount", "1"}, {"Level.002.StarsCount", "2"}}));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MaptoPF"), 1);

    // Once done it is never sent again, whatever was won since.
    backend.userData.clear();
    Store({3, 3, 3});
    map.addtoBackend();
    EXPECT_TRUE(backend.userData.empty());
}

TEST_F(LevelMapsUITest, UploadWaitsForASignedInStartAndMarksEvenAnEmptyWalk) {
    test::MapBackend backend(false);
    Store({2});
    LevelMapsUI& map = Start(3);
    EXPECT_TRUE(backend.userData.empty());
    // Without the mark, the later call after sign-in can still upload.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("MaptoPF"));

    backend.signedIn = true;
    map.addtoBackend();
    EXPECT_EQ(backend.userData.size(), 1u);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("MaptoPF"));

    eng::PlayerPrefs::DeleteKey("MaptoPF");
    // With level 1 empty the walk ends before sending anything, and the mark is set all the same.
    eng::PlayerPrefs::DeleteKey("Level.001.StarsCount");
    backend.userData.clear();
    map.addtoBackend();
    EXPECT_TRUE(backend.userData.empty());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MaptoPF"), 1);
}

// Until the map's first refresh a button cannot know its level is open, so it opens nothing.
TEST_F(LevelMapsUITest, AButtonOpensItsLevelOnlyOnceTheMapHasRefreshedIt) {
    t.Buttons(1);
    t.Level(1).ButtonPressed();
    EXPECT_TRUE(MatchInfo::LevelToLoad.empty());
    t.Frames(1);
    t.Level(1).ButtonPressed();
    EXPECT_EQ(MatchInfo::LevelToLoad, "Level1");
    EXPECT_EQ(MatchInfo::LevelIntLoad, 1);
}

TEST_F(LevelMapsUITest, ButtonsComeInLevelOrderWhateverTheirOrderInTheScene) {
    for (int n : {3, 1, 2}) t.world.CreateObject("L").AddComponent<MapLevelUI>().levelNumber = n;
    LevelMapsUI& map = t.world.CreateObject("LevelMapsUI").AddComponent<LevelMapsUI>();
    std::vector<int> order;
    for (MapLevelUI* level : map.GetMapLevels()) order.push_back(level->levelNumber);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // Looked up by level number, not by position, where index 2 would give level 3; an unknown
    // number gives null.
    EXPECT_EQ(map.GetLevel(2)->levelNumber, 2);
    EXPECT_EQ(map.GetLevel(9), nullptr);
}

}  // namespace
}  // namespace golf
