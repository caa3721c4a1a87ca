// The timed gifts: free cash every four hours, and the nine-day calendar, across a pinned wall clock.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "EconomyFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/DailyRewards.h"
#include "game/economy/DailyRewardsInterface.h"
#include "game/economy/FreeStuffPanel.h"
#include "game/profile/GolfInfo.h"
#include "tests/support/ZoneGuard.h"

namespace {

using golf::FreeStuffPanel;
using golf::GolfInfo;

// Builds the free cash panel over a timer kept in the preferences as the binary form of a local
// date. Tests set the clock and, where they need one, the timer before calling Panel, because a
// panel shown without a timer starts one itself.
class FreeStuffTest : public economy_test::EconomyTest {
protected:
    FreeStuffPanel& Panel() {
        auto& object = world.CreateObject("FreeStuff");
        world.BeginBuild();
        auto& panel = object.AddComponent<FreeStuffPanel>();
        panel.freeButton = &eng::ui::CreateButton(*canvas, "Free", eng::ui::Placement::At({0, 0}, {9, 9}), "");
        panel.remainTimeText = &eng::ui::CreateText(*canvas, "Remain", eng::ui::Placement::At({0, 0}, {9, 9}), "");
        world.EndBuild();
        return panel;
    }
    // The sign follows the POSIX convention, in which minus lies east of UTC, so 9:00 on the test
    // clock is 10:00 local.
    testing_support::ZoneGuard zone{"UTC-1"};  // local time one hour east: the timer is local
};

TEST_F(FreeStuffTest, FreeCashClaimedAtTenIsOfferedAgainAtFourteenAndNotASecondBefore) {
    SetClock(2027, 1, 5, 9);  // 10:00 local
    GolfInfo::SetCash(0);
    // Five hours back is past the four-hour wait, so the first claim is open at once.
    eng::PlayerPrefs::SetString(FreeStuffPanel::TimerKey,
                                std::to_string(eng::Format::ToBinary(eng::DateTime::Now().AddHours(-5))));
    auto& panel = Panel();
    Frames(1);
    ASSERT_TRUE(panel.freeButton->interactable);
    EXPECT_EQ(panel.remainTimeText->text, "Claim Reward");
    panel.FreeStarButton();
    EXPECT_EQ(*GolfInfo::Cash(), 1000);
    EXPECT_EQ(LastPopup("Popup2"), (std::vector<std::string>{"Free Coins", "You Just Received 1,000 in Cash"}));
    EXPECT_TRUE(backend.Called("Add GC 1000"));
    // The claim closes the button and writes its own text, "4h 00m", whose form differs from that
    // of the later refreshes.
    EXPECT_FALSE(panel.freeButton->interactable);
    EXPECT_EQ(panel.remainTimeText->text, "4h 00m");

    // With an hour or more left the text gives hours and minutes; below that it gives minutes and
    // seconds after a colon. After 14310 of the 14400 seconds, 90 remain: "1m 30s". A clock set
    // back an hour adds to the wait, 14400 + 3600 = 18000 seconds, or "5h 0m".
    struct Case {
        double after;
        std::string text;
        bool offered;
    } cases[] = {
        {2.5 * 3600, "Next Release 1h 30m", false},                // 12:30
        {3 * 3600 + 58 * 60 + 30, "Next Release: 1m 30s", false},  // 13:58:30
        {4 * 3600 - 1, "Next Release: 0m 1s", false},              // 13:59:59
        {4 * 3600, "Claim Reward", true},                          // 14:00
        {-3600, "Next Release 5h 0m", false},                      // the clock set back an hour
    };
    int64_t claimed = clockTicks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case is measured from the moment of the claim, so the offsets do not add up from
        // case to case.
        clockTicks = claimed;
        Advance(c.after);
        // Refreshing stopped with the claim; opening the panel again refreshes it, and so on every 0.3 s.
        panel.gameObject().SetActive(false);
        panel.gameObject().SetActive(true);
        Frames(30);
        EXPECT_EQ(panel.remainTimeText->text, c.text);
        EXPECT_EQ(panel.freeButton->interactable, c.offered);
    }
}

// With no timer stored, showing the panel starts one at the present moment, so the full four hours
// remain and nothing is given at once. Text that is not a number counts as zero elapsed seconds
// and is logged, so a damaged timer cannot open the claim.
TEST_F(FreeStuffTest, TheFirstFreeCashComesFourHoursAfterThePanelIsFirstShown) {
    SetClock(2027, 1, 5, 9);
    auto& panel = Panel();
    Frames(1);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(FreeStuffPanel::TimerKey));
    EXPECT_EQ(panel.remainTimeText->text, "Next Release 4h 0m");
    eng::PlayerPrefs::SetString(FreeStuffPanel::TimerKey, "not a number");
    EXPECT_EQ(FreeStuffPanel::ElapsedSeconds(), 0) << "a broken timer starts the four hours again";
    EXPECT_TRUE(eng::Log::Contains("RewardTimer does not read"));
}

TEST_F(FreeStuffTest, WithoutThePopupTheFreeClaimDoesNothingAtAll) {
    SetClock(2027, 1, 5, 9);
    eng::PlayerPrefs::SetString(FreeStuffPanel::TimerKey,
                                std::to_string(eng::Format::ToBinary(eng::DateTime::Now().AddHours(-5))));
    // After the renaming "Popup2" is no longer found. The timer is five hours old, so the missing
    // popup is the one thing that can hold back the cash and the backend call.
    eng::ui::Popups::Get("Popup2")->popupName = "Other";
    GolfInfo::SetCash(0);
    auto& panel = Panel();
    Frames(1);
    panel.FreeStarButton();
    EXPECT_EQ(*GolfInfo::Cash(), 0);
    EXPECT_TRUE(backend.calls.empty());
}

// Runs the nine-day calendar through visits. Open builds the screen, and Reopen destroys it, moves
// the clock and builds it again, so only what the preferences hold carries over from one visit to
// the next.
class DailyRewardsTest : public economy_test::EconomyTest {
protected:
    void Open() {
        auto& object = world.CreateObject("Daily");
        world.BeginBuild();
        daily = &object.AddComponent<golf::DailyRewards>();
        // The nine amounts are in day order. Each entry carries the unit text "Cash", yet claiming
        // day 2 adds 3 gold, so that text labels the tile and does not decide what is granted.
        for (int i = 0; i < 9; ++i)
            daily->rewards.push_back({"Cash", std::vector<int>{500, 3, 5000, 1, 10000, 10, 1, 25000, 1}[size_t(i)],
                                      "gift" + std::to_string(i + 1)});
        panel = &object.AddComponent<golf::DailyRewardsInterface>();
        panel->dailyRewardsGroup = &eng::ui::CreateElement(*canvas, "Group");
        panel->buttonClaim = &world.CreateObject("Claim");
        panel->textTimeDue = &eng::ui::CreateText(*canvas, "Due", eng::ui::Placement::At({0, 0}, {9, 9}), "");
        // The prefab is a function that the panel calls for its tiles, so each tile gets its own
        // pair of texts.
        panel->dailyRewardPrefab = [](eng::World& w) -> eng::GameObject& {
            auto& tile = w.CreateObject("Tile");
            auto& ui = tile.AddComponent<golf::DailyRewardUI>();
            ui.textDay = &eng::ui::CreateText(tile, "Day", eng::ui::Placement::At({0, 0}, {9, 9}), "");
            ui.textReward = &eng::ui::CreateText(tile, "Reward", eng::ui::Placement::At({0, 0}, {9, 9}), "");
            return tile;
        };
        world.EndBuild();
        Frames(2);
    }
    // The old object goes before the clock moves, so it cannot react to the new time. Both
    // pointers, daily and panel, are replaced by Open; a copy taken before this call would dangle.
    void Reopen(double hoursLater) {
        world.DestroyImmediate(&daily->gameObject());
        Advance(hoursLater * 3600);
        Open();
    }
    std::vector<std::string> TileTexts() const {
        std::vector<std::string> out;
        for (auto* tile : panel->dailyRewardsUI) out.push_back(tile->textReward->text);
        return out;
    }
    golf::DailyRewards* daily = nullptr;
    golf::DailyRewardsInterface* panel = nullptr;
    testing_support::ZoneGuard zone{"UTC-2"};
};

TEST_F(DailyRewardsTest, DayOneIsOfferedAtOnceAndEachLaterDayTwentyFourHoursAfterTheLastClaim) {
    SetClock(2027, 1, 5, 8);
    GolfInfo::SetCash(0);
    Open();
    EXPECT_EQ(daily->availableReward, 1);
    EXPECT_TRUE(panel->buttonClaim->activeSelf());
    EXPECT_EQ(panel->textTimeDue->text, "You can claim your reward!");
    panel->ClaimButton();
    EXPECT_EQ(*GolfInfo::Cash(), 500);
    EXPECT_EQ(LastPopup("Popup2"),
              (std::vector<std::string>{"Reward Claimed", "You Just Received 500 Free Stars. The Course is Waiting!"}));
    // Stored in the round-trip format with seven fraction digits and the local offset.
    std::string stored = eng::PlayerPrefs::GetString("LastRewardTime");
    // Twenty characters up to and including the point, seven fraction digits and six for the
    // offset make 33. The hour is 10 because the test clock's 8:00 lies two hours behind local
    // time.
    ASSERT_EQ(stored.size(), 33u) << stored;
    EXPECT_EQ(stored.substr(0, 20), "2027-01-05T10:00:00.") << stored;
    EXPECT_TRUE(std::all_of(stored.begin() + 20, stored.begin() + 27, ::isdigit)) << stored;
    EXPECT_EQ(stored.substr(27), "+02:00") << stored;
    Reopen(24);
    // Day 2 brings 3 gold and day 3 brings 5000 cash, so the cash becomes 500 + 5000 = 5500.
    panel->ClaimButton();  // day 2
    Reopen(24);
    panel->ClaimButton();  // day 3
    EXPECT_EQ(GolfInfo::GemAmount(), 3);
    EXPECT_EQ(*GolfInfo::Cash(), 5500);

    // One hour short of the next day: no reward is available, the button is hidden and the
    // countdown shows the missing hour.
    Reopen(23);
    EXPECT_EQ(daily->availableReward, 0);
    EXPECT_FALSE(panel->buttonClaim->activeSelf());
    EXPECT_EQ(panel->textTimeDue->text, "Come back in 01:00:00 for your next reward");
    Frames(60);  // the panel's own clock runs on
    // Two readings are allowed because the frames may end just before or just after a full second.
    EXPECT_THAT(panel->textTimeDue->text, testing::AnyOf("Come back in 00:59:58 for your next reward",
                                                         "Come back in 00:59:59 for your next reward"));
    // Called directly although the button is hidden, so the claim itself has to refuse, log the
    // error and leave the cash at 5500.
    panel->ClaimButton();
    EXPECT_TRUE(eng::Log::Contains("Error! The player is trying to claim the same reward twice."));
    EXPECT_EQ(*GolfInfo::Cash(), 5500);
    // 23 + 1 hours since the claim of day 3 open day 4. Its gift is an item: the ownership key of
    // ball 5 is set and reported to the backend.
    Reopen(1);
    EXPECT_EQ(daily->availableReward, 4);
    panel->ClaimButton();
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("golf.ardo.ball5"));
    EXPECT_TRUE(backend.Called("UserData golf.ardo.ball5=1"));
}

// Too long a gap loses the progress: after two claimed days, 50 hours lead back to day 1 and not
// on to day 3. The last reward returns to 0 and no tile may still look claimed.
TEST_F(DailyRewardsTest, FiftyHoursAfterAClaimTheCalendarStartsAgain) {
    SetClock(2027, 1, 5, 8);
    Open();
    panel->ClaimButton();
    Reopen(24);
    panel->ClaimButton();
    Reopen(50);
    EXPECT_EQ(daily->availableReward, 1);
    EXPECT_EQ(daily->lastReward, 0);
    for (auto* tile : panel->dailyRewardsUI) EXPECT_NE(tile->state, golf::DailyRewardUI::DailyRewardState::CLAIMED);
}

// A stored claim 30 hours ahead of the clock is treated like one 30 hours old. That is past 24
// hours and short of a restart, so day 3 follows day 2.
TEST_F(DailyRewardsTest, AClaimDatedInTheFutureCountsByItsDistance) {
    SetClock(2027, 1, 5, 8);
    eng::PlayerPrefs::SetInt("LastReward", 2);
    eng::PlayerPrefs::SetString("LastRewardTime", eng::Format::RoundTrip(eng::DateTime::Now().AddHours(30)));
    Open();
    EXPECT_EQ(daily->availableReward, 3);
}

TEST_F(DailyRewardsTest, DayNineGrantsTheEffectAndClosesTheCalendarForGood) {
    SetClock(2027, 1, 5, 8);
    GolfInfo::SetCash(0);
    Open();
    for (int day = 1; day <= 9; ++day) {
        SCOPED_TRACE(day);
        ASSERT_EQ(daily->availableReward, day);
        panel->ClaimButton();
        // There is no reopening after day 9, so the first checks see the screen as the claim left
        // it. The 25-hour step passes the wait without reaching a restart.
        if (day < 9) Reopen(25);
    }
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("golf.ardo.eliminate11"));
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("golf.ardo.eliminate6"));
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("AllClaimed"));
    // Days 1, 3, 5 and 8 pay cash, 40500 together; days 2 and 6 pay gold, 3 + 10 = 13. Days 4, 7
    // and 9 add to neither balance.
    EXPECT_EQ(*GolfInfo::Cash(), 500 + 5000 + 10000 + 25000);
    EXPECT_EQ(GolfInfo::GemAmount(), 13);
    EXPECT_EQ(panel->textTimeDue->text, "All Rewards Have Been Claimed");
    // On a normal calendar 30 hours would open another day; here the closed state must survive the
    // reopening.
    Reopen(30);
    EXPECT_FALSE(panel->buttonClaim->activeSelf());
    EXPECT_EQ(panel->textTimeDue->text, "All Rewards Have Been Claimed");
    EXPECT_EQ(TileTexts(), std::vector<std::string>(9, "Claimed"));
}

TEST_F(DailyRewardsTest, TilesNameTheirDayAndGiftAndTheDebugButtonsMoveTheClock) {
    SetClock(2027, 1, 5, 8);
    Open();
    ASSERT_EQ(panel->dailyRewardsUI.size(), 9u);
    // Tiles are indexed from 0 and days from 1, so tile 7 is day 8, and its text joins the amount
    // and the unit.
    EXPECT_EQ(panel->dailyRewardsUI[7]->textDay->text, "Day 8");
    EXPECT_EQ(panel->dailyRewardsUI[7]->textReward->text, "25000 Cash");
    panel->ClaimButton();
    // One hour after the claim nothing is due; the extra day makes 25 hours and opens day 2.
    panel->AdvanceHourDebug();
    EXPECT_EQ(daily->availableReward, 0);
    panel->AdvanceDayDebug();
    EXPECT_EQ(daily->availableReward, 2);
    // The reset drops the stored claim time as well as the debug offset, so neither can affect the
    // next calculation.
    panel->ResetTimeDebug();
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("LastRewardTime"));
    EXPECT_EQ(daily->debugTime, 0);
}

}  // namespace
