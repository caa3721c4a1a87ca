// A standings row: the score column and the rank names of a level.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/match/standings/EndPlayerEntry.h"
#include "game/match/standings/StandingsBuilder.h"

namespace {

using golf::EndPlayerEntry;

// Every band is given by two levels, from Semi Pro up to Legend its lowest and highest, such as 7
// and 9 for Grinder, so a boundary moved by one level fails a row. Levels below zero stay in the
// first band, and the last one has no upper end: 37 and 120 read the same.
TEST(EndPlayerEntry, BotRankNamesEveryLevelBand) {
    struct Row {
        int level;
        const char* name;
    };
    for (const Row& r : {Row{-3, "Amateur"},     Row{4, "Amateur"},      Row{5, "Semi Pro"},    Row{6, "Semi Pro"},
                         Row{7, "Grinder"},      Row{9, "Grinder"},      Row{10, "Captain"},    Row{12, "Captain"},
                         Row{13, "Heavyweight"}, Row{15, "Heavyweight"}, Row{16, "Big Cheese"}, Row{19, "Big Cheese"},
                         Row{20, "Champ"},       Row{23, "Champ"},       Row{24, "Mogul"},      Row{27, "Mogul"},
                         Row{28, "Ace"},         Row{30, "Ace"},         Row{31, "Superstar"},  Row{33, "Superstar"},
                         Row{34, "Legend"},      Row{36, "Legend"},      Row{37, "Immortal"},   Row{120, "Immortal"}})
        EXPECT_EQ(EndPlayerEntry::BotRank(r.level), r.name) << r.level;
}

// 1000 is the threshold that marks a golfer as out, so 999.5 must still print as a number. Numbers
// print without padding: 12.5 keeps its decimal and 3 gets none.
TEST(EndPlayerEntry, TheScoreReadsOutFromAThousandAndNothingAtZeroOrBelow) {
    struct Row {
        float score;
        const char* text;
    };
    for (const Row& r : {Row{0, ""}, Row{-1, ""}, Row{1000, "Out"}, Row{4000, "Out"}, Row{12.5f, "12.5"},
                         Row{999.5f, "999.5"}, Row{3, "3"}})
        EXPECT_EQ(EndPlayerEntry::ScoreText(r.score), r.text) << r.score;
}

// The two rows take opposite branches: a score of 0 leaves the column blank, while 1000 reads as
// out. The fourth argument is the level, which is printed as it is and also names the rank, so 10
// gives "Captain" and 37 "Immortal".
TEST(EndPlayerEntry, InitializeFillsTheRowAndHighlightsOnlyTheTopOne) {
    eng::World world;
    world.MakeCurrent();
    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "Canvas");
    std::vector<EndPlayerEntry*> rows = golf::StandingsBuilder::Build(canvas);
    rows[0]->Initialize("Ace", 0, 3, 10, 1);
    rows[1]->Initialize("Birdie", 1000, 4, 37, 2);
    EXPECT_EQ(rows[0]->playerNameText->text, "Ace");
    EXPECT_EQ(rows[0]->rankTypeText->text, "Captain");
    EXPECT_EQ(rows[0]->rankNumText->text, "10");
    EXPECT_EQ(rows[0]->scoreText->text, "");
    EXPECT_TRUE(rows[0]->backGroundImage->activeSelf());
    EXPECT_EQ(rows[1]->scoreText->text, "Out");
    EXPECT_EQ(rows[1]->rankTypeText->text, "Immortal");
    EXPECT_FALSE(rows[1]->backGroundImage->activeSelf());
}

}  // namespace
