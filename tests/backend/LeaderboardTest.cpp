// The trophy and daily leaderboard screens filled from a real golf-backend.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/Popups.h"
#include "game/backend/BackendSettings.h"
#include "game/backend/LeaderManagerDaily.h"
#include "game/backend/LeaderboardManager.h"
#include "game/backend/LeaderboardScreens.h"
#include "game/profile/GolfInfo.h"
#include "tests/backend/OnlineFixture.h"

namespace golf::testing {
namespace {

// Copies of what one row shows, so that a test can still compare them after the screen has loaded
// another board.
struct Row {
    std::string index, name, value, country, flag, level;
    eng::Vector4 nameColour;
};

class LeaderboardTest : public OnlineFixture {
protected:
    // Another player with a statistic value, signed in from `country` when given.
    void Seed(const std::string& statistic, int64_t value, const std::string& name = "",
              const std::string& country = "", const std::string& avatar = "") {
        // The counter keeps seeded players apart from each other, and the prefix keeps them apart
        // from the player's own device.
        nlohmann::json login = {{"title_id", "GOLFTEST"},
                                {"device_id", "other-" + std::to_string(++seeded_) + "-" + device_},
                                {"create_account", true}};
        if (!country.empty()) {
            login["country_code"] = country;
            login["continent_code"] = "OC";
        }
        server::Response r = client_->post("/v1/login/android", login);
        ASSERT_EQ(r.status, 200) << r.body;
        std::string ticket = r.body["session_ticket"];
        // Name and avatar are sent only when given. A player without them shows how the screen
        // fills the gaps.
        if (!name.empty()) client_->post("/v1/player/display-name", {{"display_name", name}}, ticket);
        if (!avatar.empty()) client_->post("/v1/player/avatar-url", {{"avatar_url", avatar}}, ticket);
        AddStatistic(ticket, statistic, value);
    }
    // The service adds the value to what the player already has, so a second call for the same
    // statistic changes the sum instead of replacing it.
    void AddStatistic(const std::string& ticket, const std::string& statistic, int64_t value) {
        // Zero is reached as +1 then -1, so the player has a value of 0 on the board.
        for (int64_t step : value == 0 ? std::vector<int64_t>{1, -1} : std::vector<int64_t>{value}) {
            server::Response s =
                client_->post("/v1/statistics", {{"statistics", {{{"name", statistic}, {"value", step}}}}}, ticket);
            ASSERT_EQ(s.status, 200) << s.body;
        }
    }
    void Mine(const std::string& statistic, int64_t value) { AddStatistic(Account().ticket, statistic, value); }

    // Waits the board's 0.7 s and the answers.
    void Show() {
        // Calls already under way are finished first. Then 50 steps of 0.02 s pass 1 s, enough for
        // the 0.7 s delay, and the last Settle() waits for the answers to what the board asked for
        // in that time.
        Settle();
        for (int i = 0; i < 50; ++i) world().Step(0.02f);
        Settle();
    }
    // A template because the trophy and the daily screen are separate types that both offer Rows()
    // with the same kind of item.
    template <class Screen>
    std::vector<Row> Rows(Screen& screen) {
        std::vector<Row> rows;
        // The values are filled in by position, so their order has to follow the fields of Row.
        for (LeaderboardItem* item : screen.Rows())
            rows.push_back({item->index->text, item->displayedName->text, item->value->text,
                            item->playerCountryText->text, item->playerCountry->sprite, item->playerLevel->text,
                            item->displayedName->color});
        return rows;
    }
    eng::GameObject& Canvas() { return eng::ui::CreateCanvas(world(), "Menu"); }
    int seeded_ = 0;
};

TEST_F(LeaderboardTest, TheTrophyScreenOpensOnThePlayersTierWithRowsAsTheServiceRanksThem) {
    // Level 6 belongs to the tier whose weekly board is Level3. It is set before the launch, and
    // the players seeded below go to that same board.
    GolfInfo::SetXLevel(6);
    Launch();
    // The avatar text is "index,level", so "3,14" makes this row show level 14.
    Seed("Level3", 1234567, "Ace", "DE", "3,14");
    Seed("Level3", 40, "", "CK");
    Seed("Level3", 0, "Zero");
    // No frame has run since the screen was built, so the checks up to Show() see it while it is
    // still loading.
    LeaderboardManager& screen = LeaderboardScreens::BuildTrophyBoard(Canvas());
    EXPECT_EQ(screen.leaderTypeText->text, "Weekly");
    EXPECT_EQ(screen.areaTypeText->text, "Rookies");
    EXPECT_EQ(screen.leagueString, "Rookies");
    EXPECT_EQ(screen.boardType, "Level3");
    EXPECT_TRUE(screen.loadingTextObject->activeSelf());
    Show();
    EXPECT_FALSE(screen.loadingTextObject->activeSelf());
    EXPECT_TRUE(screen.scrollCurrent->activeSelf());
    std::vector<Row> rows = Rows(screen);
    ASSERT_EQ(rows.size(), 3u) << "the player has no value on this board, so no own row";
    EXPECT_EQ(rows[0].index, "1");
    EXPECT_EQ(rows[0].name, "Ace");
    EXPECT_EQ(rows[0].value, "1,234,567");
    EXPECT_EQ(rows[0].country, "Germany");
    EXPECT_EQ(rows[0].flag, "Flags/DE");
    EXPECT_EQ(rows[0].level, "14");
    EXPECT_EQ(rows[1].value, "40");
    // rfind with position 0 tests for a prefix: a player without a name is shown as "Player " and
    // something more.
    EXPECT_TRUE(rows[1].name.rfind("Player ", 0) == 0) << rows[1].name;
    EXPECT_EQ(rows[1].country, "") << "CK is not in the table";
    EXPECT_EQ(rows[1].flag, "Flags/World");
    // No avatar text gives this player a level, so the screen fills one in. The test accepts 9 to
    // 12 and no exact number.
    int level = std::stoi(rows[1].level);
    EXPECT_TRUE(level >= 9 && level <= 12) << rows[1].level;
    // Small values are padded to two digits: 0 reads "00", and 5 reads "05" in the next test.
    EXPECT_EQ(rows[2].value, "00");
    EXPECT_EQ(rows[2].index, "3");
}

TEST_F(LeaderboardTest, TheOwnRowIsAppendedOnlyWhenThePlayerIsNotInTheTop) {
    Launch();
    // The values run from 1000 to 1100, so all 101 players are ahead of the player's own 5, which
    // puts the player at rank 102.
    for (int i = 0; i < 101; ++i) Seed("Level50", 1000 + i);
    Seed("Level1", 90, "First");
    Seed("Level1", 80, "Second");
    Seed("Level1", 60, "Fourth");
    Mine("Level1", 70);
    Mine("Level50", 5);
    LeaderboardManager& screen = LeaderboardScreens::BuildTrophyBoard(Canvas());
    Show();
    screen.LoadWeeklyLeaderboard();
    EXPECT_EQ(screen.areaTypeText->text, "World");
    EXPECT_TRUE(screen.scrollTypeButton[1]->activeSelf());
    EXPECT_FALSE(screen.scrollTypeButton[0]->activeSelf());
    // Clears what the tier board logged, so the check below covers the request for the world board
    // alone.
    eng::Log::Clear();
    Show();
    std::vector<Row> rows = Rows(screen);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].name, "You");
    // 70 lies between 80 and 60, so the player is third within the loaded rows and no row is
    // appended.
    EXPECT_EQ(rows[2].index, "3");
    EXPECT_EQ(rows[2].nameColour, eng::Vector4(1, 152 / 255.0f, 0, 1));
    EXPECT_NE(rows[1].nameColour, rows[2].nameColour);
    EXPECT_FALSE(eng::Log::Contains("We should load players lb state")) << "no own-entry request";

    screen.LoadGlobalLeaderboard();
    EXPECT_EQ(screen.leaderTypeText->text, "All Time");
    EXPECT_EQ(screen.boardType, "Level50");
    Show();
    rows = Rows(screen);
    // Ranks 1 to 100, then the player at 102. The one at rank 101, with 1000, is not shown.
    ASSERT_EQ(rows.size(), 101u) << "the top 100 and the player's own row";
    EXPECT_EQ(rows[99].index, "100");
    EXPECT_EQ(rows[100].name, "You");
    EXPECT_EQ(rows[100].index, "102");
    EXPECT_EQ(rows[100].value, "05");
    EXPECT_TRUE(eng::Log::Contains("We should load players lb state"));
}

TEST_F(LeaderboardTest, TheDailyScreenShowsTheTierBoardEachTimeItIsShown) {
    GolfInfo::SetXLevel(23);
    Launch();
    // Values 10 to 39 from 30 players, more than the 25 rows the daily board shows. The first row
    // is therefore 39.
    for (int i = 0; i < 30; ++i) Seed("Level107", 10 + i);
    Seed("Level100", 3, "World");
    LeaderManagerDaily& screen = LeaderboardScreens::BuildDailyBoard(Canvas());
    EXPECT_EQ(screen.leaderTypeText->text, "Legends");
    EXPECT_EQ(screen.boardType, "Level107");
    Show();
    EXPECT_EQ(Rows(screen).size(), 25u);
    EXPECT_EQ(Rows(screen)[0].value, "39");
    // Hiding and showing the screen makes it load again. Rows left over from the first load would
    // take the count above 25.
    screen.gameObject().SetActive(false);
    Show();
    screen.gameObject().SetActive(true);
    Show();
    EXPECT_EQ(Rows(screen).size(), 25u) << "shown again, loaded again, the old rows gone";
    screen.LoadWorldBoard();
    EXPECT_EQ(screen.leaderTypeText->text, "World");
    Show();
    ASSERT_EQ(Rows(screen).size(), 1u);
    EXPECT_EQ(Rows(screen)[0].name, "World");
}

TEST_F(LeaderboardTest, WithoutASignInTheTrophyScreenSaysSoAndTheDailyOneRequestsNothing) {
    // Without a url the game starts offline and never signs in.
    BackendSettings::current.url.clear();
    Launch();
    // Earlier popups are dropped so that the single one counted below must come from the trophy
    // screen.
    eng::ui::Popups::ClearShown();
    world().LoadSceneNow("MapScene");
    LeaderboardManager& trophies = LeaderboardScreens::BuildTrophyBoard(Canvas());
    EXPECT_EQ(trophies.loadingText->text, "Not Logged In.");
    ASSERT_EQ(eng::ui::Popups::Shown().size(), 1u);
    EXPECT_EQ(eng::ui::Popups::Shown()[0].labels,
              (std::vector<std::string>{"Not Logged In?", "You are not logged in. Bad Internet Connection?"}));
    LeaderManagerDaily& daily = LeaderboardScreens::BuildDailyBoard(Canvas());
    // The board type stays empty because no board was chosen, which fits with no call being
    // pending.
    EXPECT_EQ(daily.boardType, "");
    EXPECT_EQ(backend().PendingCalls(), 0u);
}

// The texts a player reads on a screen: every label shown under it.
std::vector<std::string> Shown(eng::Component& screen) {
    std::vector<std::string> texts;
    for (eng::ui::Text* t : screen.gameObject().GetComponentsInChildren<eng::ui::Text>())
        if (!t->text.empty()) texts.push_back(t->text);
    return texts;
}

// Compares whole texts, so a label that merely contains the text does not count.
bool Says(eng::Component& screen, const std::string& text) {
    const std::vector<std::string> texts = Shown(screen);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A board the service has no row for says so once it shows, on both screens; a board with rows does not.
TEST_F(LeaderboardTest, AnEmptyBoardSaysItIsEmpty) {
    const std::string empty = "No one is on this board yet.";
    Launch();
    // The seeds go to the all-time and the daily world board. The tier boards on which both
    // screens open therefore stay empty.
    Seed("Level50", 70, "Ever");
    Seed("Level100", 3, "Today");
    LeaderboardManager& trophies = LeaderboardScreens::BuildTrophyBoard(Canvas());
    // Without the extra second of Show(), the board has not yet got its answer.
    Settle();
    EXPECT_FALSE(Says(trophies, empty)) << "not while it loads";
    Show();
    EXPECT_TRUE(Rows(trophies).empty());
    EXPECT_TRUE(Says(trophies, empty));
    EXPECT_FALSE(Says(trophies, "Loading..."));
    trophies.LoadGlobalLeaderboard();
    // The notice must go as soon as the tab changes, before the new rows arrive.
    EXPECT_FALSE(Says(trophies, empty));
    Show();
    EXPECT_EQ(Rows(trophies).size(), 1u);
    EXPECT_FALSE(Says(trophies, empty));

    trophies.gameObject().SetActive(false);
    LeaderManagerDaily& daily = LeaderboardScreens::BuildDailyBoard(Canvas());
    Show();
    EXPECT_TRUE(Rows(daily).empty());
    EXPECT_TRUE(Says(daily, empty));
    daily.LoadWorldBoard();
    Show();
    EXPECT_EQ(Rows(daily).size(), 1u);
    EXPECT_FALSE(Says(daily, empty));
}

TEST_F(LeaderboardTest, AnAnswerForATabLeftBeforeItCameAddsNoRows) {
    Launch();
    Seed("Level1", 90, "Weekly");
    Seed("Level50", 70, "Ever");
    LeaderboardManager& screen = LeaderboardScreens::BuildTrophyBoard(Canvas());
    Show();
    screen.LoadWeeklyLeaderboard();
    // No frame runs between the two loads. If the weekly answer were still used, "Weekly" would
    // appear as a second row beside "Ever".
    screen.LoadGlobalLeaderboard();  // before the weekly answer has come
    Show();
    std::vector<Row> rows = Rows(screen);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Ever");
}

}  // namespace
}  // namespace golf::testing
