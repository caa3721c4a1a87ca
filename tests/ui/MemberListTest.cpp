/*
 * Follows the menu's member list from its entries to the rows on screen. The fixture builds the
 * menu scene, replaces the list's entries with four of different types, and only then opens the
 * friends tab; afterwards each entry points to the row made for it. The tests reach a row through
 * its entry, compare its texts and shown parts with that entry, and press its buttons with
 * simulated mouse input. One test goes on from a ranking row into the statistics window, which
 * replaces the gem and coin buttons until it is hidden.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/MainMenuScene.h"
#include "game/ui/InitMemberList.h"
#include "game/ui/InitStats.h"
#include "game/ui/ListMembers.h"
#include "game/ui/UI.h"

namespace {

using golf::MembersList;
using S = MembersList::Selection;

// The menu scene's own lists and statistics window, with entries of every type.
class MemberListTest : public ::testing::Test {
protected:
    void SetUp() override {
        golf::MainMenuScene::Build(t.world);
        ui = golf::UI::instance;
        // These checks are fatal, and a fatal failure in SetUp keeps the test body from running,
        // so no test works with a null ui, view or list.
        ASSERT_NE(ui, nullptr);
        t.Seconds(0.15);  // the menu opens its default tab first
        eng::Transform* view = ui->PanelsFriends[0]->transform().Find("FriendsView");
        ASSERT_NE(view, nullptr);
        list = view->gameObject().GetComponent<golf::ListMembers>();
        ASSERT_NE(list, nullptr);
        // The tests address rows by these positions: 0 challenge, 1 and 2 gifts, 3 ranking. Levels
        // 7 and 12 cover both a padded and an unpadded two-digit text.
        list->membersList = {Entry("Ann", S::Challenge, 7), Entry("Bo", S::SendGift, 9),
                             Entry("Cy", S::ReceiveGift, 11), Entry("Di", S::Ranking, 12)};
        ui->animBottom_Button(golf::UI::kFriendsTab);
        t.Frames(2);
    }
    // The avatar name follows from the level, so level 12 gives "Avatar12". Rank 3 and 5 wins are
    // single digits on purpose of the checks for "03" and "05".
    static MembersList Entry(std::string name, S type, int level) {
        MembersList m;
        m.Login = std::move(name);
        m.avatar = "Avatar" + std::to_string(level);
        m.Level = level;
        m.type = type;
        m.rank = 3;
        m.totalWins = 5;
        m.Gain = "1,200";
        return m;
    }
    // Goes through the entry's own row pointer, so it works only once the tab has been opened, and
    // only for indexes 0 to 3.
    golf::InitMemberList& Row(int i) { return *list->membersList[size_t(i)].row->GetComponent<golf::InitMemberList>(); }
    static bool Shown(const eng::GameObject* o) { return o->activeSelf(); }
    static bool Shown(const eng::ui::Button* b) { return b->gameObject().activeSelf(); }

    golf::test::UiTestWorld t;
    golf::UI* ui = nullptr;
    golf::ListMembers* list = nullptr;
};

TEST_F(MemberListTest, EachEntryGetsARowInOrderWithItsIndexAndPortrait) {
    // Fatal because the loop takes children 0 to 3 and cannot run on a shorter list.
    ASSERT_EQ(list->Content->transform().childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list->membersList[size_t(i)].id, i);
        // Compares addresses: the entry must point to the very object at the same child position,
        // not to an equal-looking row.
        EXPECT_EQ(list->membersList[size_t(i)].row, &list->Content->transform().GetChild(i)->gameObject());
        EXPECT_EQ(Row(i).Portrait->sprite, list->membersList[size_t(i)].avatar);
        EXPECT_EQ(Row(i).LoginText->text, list->membersList[size_t(i)].Login);
        EXPECT_EQ(list->membersList[size_t(i)].row->transform().localScale(), eng::Vector3(1, 1, 1));
    }
}

TEST_F(MemberListTest, AChallengeRowShowsItsButtonAndTwoDigitLevelOnly) {
    golf::InitMemberList& r = Row(0);
    EXPECT_TRUE(Shown(r.ChallengeBtn));
    EXPECT_TRUE(Shown(r.StarLevel));
    for (const eng::GameObject* hidden : {r.GainRanking, r.TextGift, r.RankObj}) EXPECT_FALSE(Shown(hidden));
    EXPECT_FALSE(Shown(r.SendGiftBtn));
    EXPECT_FALSE(Shown(r.ReceiveGiftBtn));
    EXPECT_EQ(r.LevelText->text, "07");
    // The row as a whole can be pressed only where it leads to statistics; the ranking test
    // expects the same button to be interactable.
    EXPECT_FALSE(r.rowButton->interactable);
}

TEST_F(MemberListTest, GiftRowsShowTheirButtonAndLineAndAPressClicksAndFlagsTheRow) {
    struct {
        int row;
        // A pointer to member lets one loop body check a different button field in each row.
        eng::ui::Button* golf::InitMemberList::*button;
        const char* text;
    } rows[] = {{1, &golf::InitMemberList::SendGiftBtn, "send free coins to your friend!"},
                {2, &golf::InitMemberList::ReceiveGiftBtn, "Send you 150<sprite=1>!"}};
    for (auto& g : rows) {
        golf::InitMemberList& r = Row(g.row);
        EXPECT_TRUE(Shown(r.*g.button));
        EXPECT_TRUE(Shown(r.TextGift));
        EXPECT_FALSE(Shown(r.ChallengeBtn));
        EXPECT_FALSE(Shown(r.RankObj));
        EXPECT_EQ(r.GiftText->text, g.text);
        // Without clearing, the second row would count the first row's click as well and see 2.
        eng::audio::SoundPlayer::ClearPlayed();
        // The menu's UI does not restart a click that is still playing, so the previous row's
        // sound gets time to end first.
        t.Seconds(0.3);
        t.Click((r.*g.button)->gameObject());
        EXPECT_EQ(t.PlayedCount("Click"), 1);
        EXPECT_TRUE(r.gameObject().GetComponent<eng::Animator>()->GetBool("click"));
    }
}

TEST_F(MemberListTest, ARankingRowOpensTheStatisticsWindowForItsEntry) {
    golf::InitMemberList& r = Row(3);
    for (const eng::GameObject* shown : {r.RankObj, r.StarLevel, r.GainRanking}) EXPECT_TRUE(Shown(shown));
    EXPECT_FALSE(Shown(r.ChallengeBtn));
    EXPECT_EQ(r.RankText->text, "03");
    EXPECT_EQ(r.GainText->text, "1,200");
    EXPECT_EQ(r.LevelText->text, "12");
    ASSERT_TRUE(r.rowButton->interactable);
    // Shows that the window is closed beforehand, so its being open later is due to the press.
    ASSERT_FALSE(ui->WindowStats->activeSelf());

    t.Click(r.rowButton->gameObject());
    ASSERT_TRUE(ui->WindowStats->activeSelf());
    auto* stats = ui->WindowStats->GetComponent<golf::InitStats>();
    EXPECT_EQ(stats->LoginText->text, "Di");
    EXPECT_EQ(stats->LevelText->text, "12");
    EXPECT_EQ(stats->WinsText->text, "05");
    EXPECT_EQ(stats->GainText->text, "1,200");
    EXPECT_EQ(stats->Avatar->sprite, "Avatar12");
    EXPECT_FALSE(ui->AddGems->gameObject().activeSelf());
    EXPECT_FALSE(ui->AddCoins->gameObject().activeSelf());

    ui->HideWindowStats();
    EXPECT_FALSE(ui->WindowStats->activeSelf());
    EXPECT_TRUE(ui->AddGems->gameObject().activeSelf());
    EXPECT_TRUE(ui->AddCoins->gameObject().activeSelf());
}

TEST_F(MemberListTest, StatisticsForAnEntryTheListLacksShowNothing) {
    // Entries run from 0 to 3, so 4 is the first index past the end. The refused call leaves the
    // window closed and the coin button in place, and is logged.
    ui->ShowStatsRank(*list, 4);
    EXPECT_FALSE(ui->WindowStats->activeSelf());
    EXPECT_TRUE(ui->AddCoins->gameObject().activeSelf());
    EXPECT_TRUE(eng::Log::Contains("no member 4"));
}

TEST_F(MemberListTest, DeletingARowDestroysItAlone) {
    Row(1).DeleteFriendsList();
    // The children are counted only after a frame has been stepped, once the deletion has taken
    // effect.
    t.Frames(1);
    EXPECT_EQ(list->Content->transform().childCount(), 3);
}

}  // namespace
