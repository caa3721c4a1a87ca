// The backend side's tables: tiers, the country table, flags and the checks on leaderboard answers.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/backend/BackendManager.h"
#include "game/backend/CountryTable.h"
#include "game/backend/FlagPictures.h"
#include "game/backend/LeaderManagerDaily.h"
#include "game/backend/LeaderboardEntry.h"
#include "game/backend/LeaderboardItem.h"
#include "game/backend/LeaderboardManager.h"

namespace golf {
namespace {

// The levels sit on both sides of each tier edge, so a boundary moved by one fails on a named
// level: 7 still gives Level3 and Level102, 8 gives Level4 and Level103. Levels outside the edges,
// such as -1 and 99, fall into the first and the last tier.
TEST(LeagueTiers, EachLevelFeedsTheStatisticsAndCaptionOfItsTier) {
    struct Case {
        int level;
        const char* weekly;
        const char* daily;
        const char* caption;
    };
    const Case cases[] = {{-1, "Level2", "Level101", "Beginners"}, {3, "Level2", "Level101", "Beginners"},
                          {4, "Level3", "Level102", "Rookies"},    {7, "Level3", "Level102", "Rookies"},
                          {8, "Level4", "Level103", "Hustlers"},   {10, "Level4", "Level103", "Hustlers"},
                          {11, "Level5", "Level104", "Pro"},       {14, "Level5", "Level104", "Pro"},
                          {15, "Level6", "Level105", "Masters"},   {18, "Level6", "Level105", "Masters"},
                          {19, "Level7", "Level106", "Champions"}, {22, "Level7", "Level106", "Champions"},
                          {23, "Level8", "Level107", "Legends"},   {99, "Level8", "Level107", "Legends"}};
    // One set of objects serves all levels, so each call has to replace the tier left by the level
    // before it.
    BackendManager backend;
    LeaderboardManager trophies;
    LeaderManagerDaily daily;
    for (const Case& c : cases) {
        // DailyBoard fills the weekly string read on the next line, so it has to run first.
        // UpdateRank answers with the daily statistic on BackendManager and LeaderManagerDaily,
        // but with the weekly one on LeaderboardManager.
        backend.DailyBoard(c.level);
        EXPECT_EQ(backend.leagueLeaderWeekString, c.weekly) << c.level;
        EXPECT_EQ(backend.UpdateRank(c.level), c.daily) << c.level;
        EXPECT_EQ(trophies.UpdateRank(c.level), c.weekly) << c.level;
        EXPECT_EQ(daily.UpdateRank(c.level), c.daily) << c.level;
    }
}

TEST(CountryTable, Holds245CodesInPlainAsciiWithTheGamesOwnNames) {
    EXPECT_EQ(CountryTable::Size(), 245u);
    const std::pair<const char*, const char*> names[] = {
        {"DE", "Germany"},     {"GB", "UK"},        {"US", "USA"},           {"UM", "USA"},
        {"HU", "Hungry"},      {"BO", "Bolivia"},   {"CI", "Cote d'Ivoire"}, {"SX", "Sint Maarten"},
        {"TR", "Turkiye"},     {"AX", "Aland"},     {"KR", "South Korea"},   {"TT", "Trinidad & Tobago"},
        {"VA", "The Vatican"}, {"CR", "Costa Rica"}};
    for (auto [code, name] : names) EXPECT_EQ(CountryTable::Name(code), name) << code;
    // A code the table lacks gives a result that tests false, and "de" shows that the lookup heeds
    // case.
    for (const char* code : {"AG", "CK", "ET", "FK", "XX", "", "de"}) EXPECT_FALSE(CountryTable::Name(code)) << code;
    // Where char is signed, a byte of 0x80 or more is negative and would pass a plain comparison;
    // the cast makes it count as 128 or more.
    for (char c : CountryTable::Text()) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_EQ(LeaderboardItem::PlayerLocale(), CountryTable::Text());
}

TEST(FlagPictures, EveryTableCodeHasAFlagAndOthersFallBack) {
    EXPECT_TRUE(FlagPictures::Exists("Flags/DE"));
    EXPECT_TRUE(FlagPictures::Exists(FlagPictures::Fallback));
    // The prefix and a listed two-letter code are both needed, in exact case: these names have in
    // turn an unlisted code, no code, a letter too many, no prefix and a lower-case prefix.
    for (const char* name : {"Flags/CK", "Flags/", "Flags/DEU", "DE", "flags/DE"})
        EXPECT_FALSE(FlagPictures::Exists(name)) << name;
    auto de = FlagPictures::Draw("Flags/DE"), fr = FlagPictures::Draw("Flags/FR"),
         world = FlagPictures::Draw(FlagPictures::Fallback);
    ASSERT_TRUE(de && fr && world);
    EXPECT_EQ(de->rgba.size(), size_t(de->width) * de->height * 4);
    EXPECT_NE(de->rgba, fr->rgba) << "two countries, two flags";
    // Draw does not put the fallback picture in for an unknown name; a caller that wants it has to
    // ask for Fallback.
    EXPECT_FALSE(FlagPictures::Draw("Flags/CK"));
}

TEST(LeaderboardItem, ACountryTableThatDoesNotParseLeavesTheCountryEmpty) {
    // Clearing the log keeps an FBUserJSON entry from an earlier test from satisfying the check
    // below.
    eng::Log::Clear();
    LeaderboardItem item;
    item.ParseUserData("{\"DE\": ");
    EXPECT_TRUE(eng::Log::Contains("FBUserJSON"));
    // A null JSON value is empty too, so this check is what tells an empty object from a null left
    // by the failed parse.
    EXPECT_TRUE(item._userJson.is_object());
    EXPECT_TRUE(item._userJson.empty());
}

TEST(LeaderboardEntry, AnswersWithWrongTypesOrMissingFieldsAreRefusedWhole) {
    // The last text pairs a sound entry with an incomplete one: a single bad entry refuses the
    // whole answer.
    const char* bad[] = {
        R"({})",
        R"({"entries": {}})",
        R"({"entries": []})",
        R"({"statistic": "S", "entries": [7]})",
        R"({"statistic": "S", "entries": [{"position": 0, "value": 1}]})",
        R"({"statistic": "S", "entries": [{"position": "0", "value": 1, "player_id": "A"}]})",
        R"({"statistic": "S", "entries": [{"position": 0, "value": 1.5, "player_id": "A"}]})",
        R"({"statistic": "S", "entries": [{"position": -1, "value": 1, "player_id": "A"}]})",
        R"({"statistic": "S", "entries": [{"position": 0, "value": 1, "player_id": "A", "display_name": 3}]})",
        R"({"statistic": "S", "entries": [{"position": 0, "value": 1, "player_id": "A", "profile": {"avatar_url": []}}]})",
        R"({"statistic": "S", "entries": [{"position": 0, "value": 1, "player_id": "A"}, {"position": 1}]})",
    };
    // The texts are all valid JSON, so the refusal comes from ParseAll's own checks and not from
    // the parser, which would throw.
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(LeaderboardEntry::ParseAll(nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // A null display name counts as absent, while the number 3 above is refused. An empty location
    // list likewise leaves the country unset instead of failing the entry.
    auto ok = LeaderboardEntry::ParseAll(nlohmann::json::parse(R"({"statistic": "Level1", "entries": [
        {"position": 4, "value": 9, "player_id": "A", "display_name": null,
         "profile": {"avatar_url": "2,5", "locations": [{"country_code": "FR", "continent_code": "EU"}]}},
        {"position": 5, "value": 8, "player_id": "B", "profile": {"locations": []}}]})"),
                                         error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ((*ok)[0].position, 4);
    EXPECT_FALSE((*ok)[0].displayName);
    EXPECT_EQ((*ok)[0].avatarUrl, "2,5");
    EXPECT_EQ((*ok)[0].countryCode, "FR");
    EXPECT_FALSE((*ok)[1].countryCode);
    EXPECT_EQ((*ok)[1].statistic, "Level1");
}

}  // namespace
}  // namespace golf
