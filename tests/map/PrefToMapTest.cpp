/*
 * Checks how old scores, stored per hole under the hole's name, become the star counts the map
 * reads per level number. The fixture gives the converter the shipped catalogue; a test stores
 * scores, calls UpdateScore and reads the stars back. The conversion walks the levels in order and
 * stops at the first one without a score, so a test of a later level must first fill in those
 * before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapTestWorld.h"
#include "game/map/PrefToMap.h"
#include "game/play/course/CourseRegistry.h"
#include "game/profile/LevelCatalogue.h"

namespace golf {
namespace {

// Loaded on first use and kept until the program ends, so the pointer handed to each converter
// stays valid.
const LevelCatalogue& Catalogue() {
    static const LevelCatalogue catalogue = *LevelCatalogue::Load(FindContentDir()).catalogue;
    return catalogue;
}

class PrefToMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        convert = &t.world.CreateObject("PrefToMap").AddComponent<PrefToMap>();
        convert->catalogue = &Catalogue();
    }
    // Old scores at par for levels 1..count, so that the walk reaches the next one.
    static void AtParUpTo(int count) {
        for (const LevelEntry& e : Catalogue().levels())
            if (e.number <= count) eng::PlayerPrefs::SetInt(e.name + "Score", e.par);
    }
    // The level number is padded to three digits, so level 8 is read from Level.008.StarsCount. A
    // result of 0 can also mean that the key is absent.
    static int Stars(int level) {
        char key[32];
        std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
        return eng::PlayerPrefs::GetInt(key);
    }
    test::MapTestWorld t;
    PrefToMap* convert = nullptr;
};

struct ScoreCase {
    const char* hole;
    int level;  // the hole's level; the levels before it are stored at par
    int score;
    int stars;
};

class ScoreConversion : public PrefToMapTest, public ::testing::WithParamInterface<ScoreCase> {};

// Under par gives three stars, par gives two and anything above gives one: 2, 3 and 4 on a par of
// 3. A one-shot map gives three stars for a score of 1 and one for more, with no two-star result;
// zero or less gives none.
TEST_P(ScoreConversion, GivesTheStarsOfTheScoreAgainstThePar) {
    const ScoreCase& c = GetParam();
    AtParUpTo(c.level - 1);
    eng::PlayerPrefs::SetInt(std::string(c.hole) + "Score", c.score);
    convert->UpdateScore();
    EXPECT_EQ(Stars(c.level), c.stars);
}

// River 1 hole 1 has par 3; Castle 1 (level 25) is a one-shot map; Beach 1 hole 8 (level 16) converts against
// par 5, not the stored par table's 4.
INSTANTIATE_TEST_SUITE_P(Scores, ScoreConversion,
                         ::testing::Values(ScoreCase{"River1_1", 1, 2, 3}, ScoreCase{"River1_1", 1, 3, 2},
                                           ScoreCase{"River1_1", 1, 4, 1}, ScoreCase{"River1_1", 1, 9, 1},
                                           ScoreCase{"Castle1_1", 25, 1, 3}, ScoreCase{"Castle1_1", 25, 2, 1},
                                           ScoreCase{"Castle1_1", 25, 5, 1}, ScoreCase{"Castle1_1", 25, 0, 0},
                                           ScoreCase{"Castle1_1", 25, -1, 0}, ScoreCase{"Beach1_8", 16, 4, 3},
                                           ScoreCase{"Beach1_8", 16, 5, 2}));

TEST_F(PrefToMapTest, StopsAtTheFirstLevelWithoutAScore) {
    eng::PlayerPrefs::SetInt("River1_1Score", 2);
    // Level 3 has a score but level 2 has none, so the walk must end before reaching it.
    eng::PlayerPrefs::SetInt("River1_3Score", 2);
    convert->UpdateScore();
    EXPECT_EQ(Stars(1), 3);
    EXPECT_EQ(Stars(3), 0);
}

TEST_F(PrefToMapTest, AOneShotScoreOfZeroCompletesNothingButTheWalkGoesOn) {
    AtParUpTo(24);
    // A stored 0 differs from a missing score: it earns no stars and writes no key, yet level 26
    // after it is still converted.
    eng::PlayerPrefs::SetInt("Castle1_1Score", 0);
    eng::PlayerPrefs::SetInt("Castle1_2Score", 1);
    convert->UpdateScore();
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("Level.025.StarsCount"));
    EXPECT_EQ(Stars(26), 3);
}

TEST_F(PrefToMapTest, RunningAgainChangesNothingAndBetterMapStarsStay) {
    AtParUpTo(8);
    // Level 2's score at par is worth two stars, so the three already on the map must win over the
    // converted value.
    eng::PlayerPrefs::SetInt("Level.002.StarsCount", 3);
    convert->UpdateScore();
    // The whole store is compared, so the second run may not add or alter any key, not just the
    // stars.
    const eng::SettingEntries first = eng::PlayerPrefs::Entries();
    convert->UpdateScore();
    EXPECT_EQ(eng::PlayerPrefs::Entries(), first);
    EXPECT_EQ(Stars(1), 2);
    EXPECT_EQ(Stars(2), 3);
    EXPECT_EQ(Stars(9), 0);
}

}  // namespace
}  // namespace golf
