// The level check of the profile and map screens: when a level-up happens, what it pays and says, and when
// nothing changes.
#include "EconomyFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/LevelProgressController.h"
#include "game/economy/LevelProgressControllerMap.h"
#include "game/economy/RewardSystem.h"
#include "game/profile/GolfInfo.h"

namespace {

using golf::GolfInfo;

// Levels 1..6; leaving 5 pays 5 gold bars, 6 is the top.
golf::RewardSystem Table() { return {{0, 100, 110, 120, 130, 140, 150}, {0, 100, 200, 300, 400, 5, 600}}; }

class LevelCheckTest : public economy_test::EconomyTest {
protected:
    // The controllers get a pointer to this table, so it is a member and outlives them for the
    // whole test.
    golf::RewardSystem table = Table();
};

// The level held before the check is the index into both lists. At level 3 with 120 points the
// requirement is entry 3, 120, so it is met; the reward is entry 3, 300 in cash, and the level
// becomes 4. At level 5 the reward entry is 5 and is paid in gold bars instead.
TEST_F(LevelCheckTest, LevelUpsPayTheLevelLeftAndNameTheTierOfTheNewOne) {
    struct Case {
        int level, points;
        std::string first, second, third;
        long long cash, gold;
    } cases[] = {
        {3, 120, "300 in Cash", "4", "Rookie(new)", 300, 0},
        {1, 100, "100 in Cash", "2", "Beginner", 100, 0},
        {4, 130, "400 in Cash", "5", "Rookie(new)", 400, 0},  // the stored tier name stays "Beginner"
        {5, 140, "5 Gold bar", "6", "Rookie(new)", 0, 5},
        {3, 500, "300 in Cash", "4", "Rookie(new)", 300, 0},  // one level per check, the rest dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.points));
        // Removes every stored value, including ones the lines below do not set, such as the tier
        // name a level-up may have written.
        ClearStore();
        backend.calls.clear();
        GolfInfo::SetXLevel(c.level);
        GolfInfo::SetXPoint(c.points);
        GolfInfo::SetCash(1000);
        GolfInfo::SetGemAmount(2);
        // A number other than zero, so the "Avatar 7,<new level>" call shows that the stored
        // avatar is sent along with the new level.
        GolfInfo::SetAvatarNum(7);
        auto& map = world.CreateObject("Map").AddComponent<golf::LevelProgressControllerMap>();
        map.rewardData = &table;
        map.RecalculateLevel();
        // The popup history is not cleared between the cases. Neighbouring cases expect different
        // labels, so a popup that failed to appear would leave the previous one here and fail the
        // comparison.
        EXPECT_EQ(LastPopup("LevelUp"), (std::vector<std::string>{c.first, c.second, c.third}));
        EXPECT_EQ(*GolfInfo::Cash(), 1000 + c.cash);
        EXPECT_EQ(GolfInfo::GemAmount(), 2 + c.gold);
        // The points restart at 1 and the surplus is lost: with 500 points against 120, the other
        // 380 are not carried over.
        EXPECT_EQ(GolfInfo::XPoint(), 1);
        EXPECT_EQ(GolfInfo::XLevel(), c.level + 1);
        EXPECT_TRUE(backend.Called("Avatar 7," + std::to_string(c.level + 1)));
        // The progress stays full after a level-up; it is not worked out again from the 1 point
        // now stored.
        EXPECT_FLOAT_EQ(map.CurrentProgress, 1);
        world.DestroyImmediate(&map.gameObject());
    }
}

TEST_F(LevelCheckTest, NothingChangesShortOfTheRequirementOfflineWithoutThePopupOrAtTheTop) {
    struct Case {
        const char* why;
        int level, points;
        bool signedIn, popup;
    } cases[] = {
        {"119 of 120", 3, 119, true, true},
        {"offline", 3, 120, false, true},
        {"no LevelUp popup", 3, 120, true, false},
        {"the table's top level", 6, 900, true, true},
    };
    // Each case fails one condition. The first is a single point short; the second and third have
    // exactly the 120 needed but lack the login or the popup; the last has far more than 150 but
    // no level above 6 to go to.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearStore();
        eng::ui::Popups::ClearShown();
        backend.loggedIn = c.signedIn;
        GolfInfo::SetXLevel(c.level);
        GolfInfo::SetXPoint(c.points);
        GolfInfo::SetCash(1000);
        // The result is used without a check, so the popup must be findable by this name at the
        // start of each case.
        eng::ui::Popup* levelUp = eng::ui::Popups::Get("LevelUp");
        levelUp->gameObject().SetActive(c.popup);
        // Hidden popups are still found; a scene without one is what "missing" means.
        if (!c.popup) levelUp->popupName = "SomethingElse";
        auto& map = world.CreateObject("Map").AddComponent<golf::LevelProgressControllerMap>();
        map.rewardData = &table;
        map.RecalculateLevel();
        // Undoes the renaming. The next case looks the popup up as "LevelUp" again, so an empty
        // popupName has to leave it findable under that name.
        levelUp->popupName.clear();
        EXPECT_TRUE(LastPopup("LevelUp").empty());
        EXPECT_EQ(GolfInfo::XLevel(), c.level);
        EXPECT_EQ(GolfInfo::XPoint(), c.points);
        EXPECT_EQ(*GolfInfo::Cash(), 1000);
        EXPECT_FALSE(backend.Called("Avatar 0," + std::to_string(c.level + 1)));
        if (std::string(c.why) == "119 of 120") {
            // 119 / 120 is about 0.992, so the bar is nearly full without reaching 1.
            EXPECT_LT(map.CurrentProgress, 1);
            EXPECT_GT(map.CurrentProgress, 0.99f);
        }
        world.DestroyImmediate(&map.gameObject());
    }
}

TEST_F(LevelCheckTest, TheProfileScreenShowsTheLoginPromptOfflineAndItsFiguresOnline) {
    // Builds a profile screen with just the widgets this test reads. It is called twice, because
    // the login state has to be set before the screen runs its first frame.
    auto build = [&] {
        auto& object = world.CreateObject("Profile");
        // The fields are filled between BeginBuild and EndBuild, before a frame is stepped, since
        // the screen writes its figures into these texts.
        world.BeginBuild();
        auto& profile = object.AddComponent<golf::LevelProgressController>();
        profile.rewardData = &table;
        profile.loginInfo = &eng::ui::CreateText(*canvas, "Login", eng::ui::Placement::At({0, 0}, {100, 40}), "");
        profile.loginButton =
            &eng::ui::CreateButton(*canvas, "LoginButton", eng::ui::Placement::At({0, 0}, {9, 9}), "");
        // Hidden at first, so finding it active offline shows that the screen itself turned it on.
        profile.loginButton->gameObject().SetActive(false);
        profile.pointText = {&eng::ui::CreateText(*canvas, "Points", eng::ui::Placement::At({0, 0}, {9, 9}), "")};
        profile.profileStarInfo = {&eng::ui::CreateText(*canvas, "Level", eng::ui::Placement::At({0, 0}, {9, 9}), "")};
        profile.deviceIdText = &eng::ui::CreateText(*canvas, "Id", eng::ui::Placement::At({0, 0}, {9, 9}), "");
        world.EndBuild();
        return &profile;
    };
    GolfInfo::SetXLevel(2);
    GolfInfo::SetXPoint(40);
    GolfInfo::SetPlayerId("P-1");
    backend.loggedIn = false;
    auto* offline = build();
    Frames(1);
    EXPECT_EQ(offline->loginInfo->text, "Logged In: False");
    EXPECT_TRUE(offline->loginButton->gameObject().activeSelf());
    // At level 2 the requirement is entry 2 of the table, 110, which gives "40/110".
    EXPECT_EQ(offline->pointText[0]->text, "40/110");
    EXPECT_EQ(offline->profileStarInfo[0]->text, "2");
    EXPECT_EQ(offline->deviceIdText->text, "Device ID:P-1");
    // The requirement is also stored in the profile, not just shown.
    EXPECT_EQ(GolfInfo::MaxPoint(), 110);
    offline->LoginNow();
    EXPECT_TRUE(backend.Called("ReLogin"));
    offline->EditName();
    // Offline, asking to edit the name ends in the notice popup.
    EXPECT_EQ(LastPopup("Popup1"),
              (std::vector<std::string>{"Not Logged In?", "You are not logged in. Bad Internet Connection?"}));

    // Signed in with enough points: the level-up refreshes the figures at once.
    world.DestroyImmediate(&offline->gameObject());
    // The world has destroyed the first screen by now, so the offline pointer must not be used
    // from here on.
    backend.loggedIn = true;
    // Exactly the requirement of level 2. The check moves the player to level 3 with 1 point, and
    // entry 3 gives "1/120".
    GolfInfo::SetXPoint(110);
    auto* online = build();
    Frames(1);
    EXPECT_EQ(online->pointText[0]->text, "1/120");
    EXPECT_EQ(online->profileStarInfo[0]->text, "3");
    EXPECT_FALSE(online->loginButton->gameObject().activeSelf());
}

TEST(RewardSystemContent, CoversSixtyLevelsWithAGrowingRequirementAndReadableRewards) {
    const golf::RewardSystem& content = golf::RewardSystem::Content();
    ASSERT_GE(content.TopLevel(), 60);
    for (int level = 2; level <= content.TopLevel(); ++level) {
        // Equal neighbours are allowed; a requirement lower than the one before is not.
        EXPECT_GE(content._requiredXPPerLevel[level], content._requiredXPPerLevel[level - 1]) << level;
        EXPECT_GT(content._starRewards[level], 0) << level;
    }
    // A level above the table gets the top level's requirement, so a stored level that is too high
    // does not read past the end of the list.
    EXPECT_EQ(content.Required(content.TopLevel() + 5), content.Required(content.TopLevel()));
}

TEST(RewardSystemContent, MalformedTablesAreRefusedWithTheReason) {
    // The faults in turn: lists of different length, a requirement that falls from 10 to 0, an
    // entry that is text, a negative reward, and text that is not JSON at all. Where a single
    // entry is at fault, the message names the list and the index.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"_requiredXPPerLevel": [0, 10, 20], "_starRewards": [0, 5]})", "as long"},
        {R"({"_requiredXPPerLevel": [0, 10, 0], "_starRewards": [0, 5, 6]})", "_requiredXPPerLevel[2]"},
        {R"({"_requiredXPPerLevel": [0, 10, "x"], "_starRewards": [0, 5, 6]})", "list of integers"},
        {R"({"_requiredXPPerLevel": [0, 10, 20], "_starRewards": [0, -5, 6]})", "_starRewards[1]"},
        {"not json", "list of integers"},
    };
    for (const Case& c : cases) {
        // Declared per case, so a message from an earlier case cannot satisfy the search below.
        std::string error;
        EXPECT_FALSE(golf::RewardSystem::FromJson(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " gave: " << error;
    }
}

}  // namespace
