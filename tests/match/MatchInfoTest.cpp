/*
 * Checks the match settings that MatchInfo holds as statics, and the two lookups made from them or
 * from a level. The settings outlive a test, so a test that changes them ends with Reset. The
 * defaults test depends on this, since it reads the values before it resets anything.
 */
#include <gtest/gtest.h>

#include "game/match/MatchInfo.h"

namespace {

using golf::MatchInfo;

// The same check runs before any change and after Reset. In between, each setting is given a value
// other than its default, so a setting that Reset forgot would show up. A new setting needs a line
// in both places.
TEST(MatchInfo, StartsWithTheDocumentedDefaultsAndResetsToThem) {
    auto expectDefaults = [] {
        EXPECT_EQ(MatchInfo::SetModeType, MatchInfo::ModeType::SinglePlayer);
        EXPECT_TRUE(MatchInfo::ItIsSingleplayer());
        EXPECT_EQ(MatchInfo::LastMatchId, 0);
        EXPECT_TRUE(MatchInfo::tournamentMatches.empty());
        EXPECT_TRUE(MatchInfo::LevelToLoad.empty());
        EXPECT_EQ(MatchInfo::LevelIntLoad, 0);
        EXPECT_EQ(MatchInfo::AdNumber, 5);
        EXPECT_EQ(MatchInfo::BallCostMultiplier, 1);
        EXPECT_EQ(MatchInfo::AdMultiplier, 1);
    };
    expectDefaults();
    MatchInfo::SetModeType = MatchInfo::ModeType::Closest;
    MatchInfo::LastMatchId = 3;
    MatchInfo::tournamentMatches = {"Race1", "Race2"};
    MatchInfo::LevelToLoad = "Desert1_1";
    MatchInfo::LevelIntLoad = 1;
    MatchInfo::AdNumber = 9;
    MatchInfo::BallCostMultiplier = 4;
    MatchInfo::AdMultiplier = 2;
    MatchInfo::Reset();
    expectDefaults();
}

// The numeric values are pinned as well as the names, so reordering the enum fails here. Only mode
// 0 counts as single player.
TEST(MatchInfo, ModeNumbersAndTheSinglePlayerTest) {
    struct {
        MatchInfo::ModeType mode;
        int number;
        bool single;
    } cases[] = {
        {MatchInfo::ModeType::SinglePlayer, 0, true},
        {MatchInfo::ModeType::Race, 1, false},
        {MatchInfo::ModeType::Closest, 2, false},
    };
    for (const auto& c : cases) {
        MatchInfo::SetModeType = c.mode;
        EXPECT_EQ(static_cast<int>(c.mode), c.number);
        EXPECT_EQ(MatchInfo::ItIsSingleplayer(), c.single) << c.number;
    }
    MatchInfo::Reset();
}

// Each middle tier is tested at its lowest and highest level, such as 4 and 7 for "Rookie". The
// outer tiers are open: -5 is still the first and 1000 still the last.
TEST(MatchInfo, PlayerRankNamesEveryTierAtItsBoundaries) {
    struct {
        int level;
        const char* rank;
    } cases[] = {
        {-5, "Beginner"},  {0, "Beginner"},   {1, "Beginner"}, {3, "Beginner"}, {4, "Rookie"},     {7, "Rookie"},
        {8, "Hustler"},    {10, "Hustler"},   {11, "Pro"},     {14, "Pro"},     {15, "Masters"},   {18, "Masters"},
        {19, "Champions"}, {22, "Champions"}, {23, "Legends"}, {34, "Legends"}, {1000, "Legends"},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchInfo::PlayerRank(c.level), c.rank) << "level " << c.level;
}

}  // namespace
