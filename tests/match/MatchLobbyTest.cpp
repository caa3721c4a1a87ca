/*
 * Drives the match lobby from the opening of its scene to the start of play and checks what it
 * shows, what it hands to the match controller and what it refunds. Apart from the band table, the
 * tests build a LobbyScene from a mode, a player profile and a seed, then advance its time with
 * Run or RunUntil before reading labels and lists. The timeline they rely on is a five-second
 * search, bots seated one by one, hasPlayed turning true, and the match going live two seconds
 * later. MatchInfo and GameInputController are read through statics, so those values belong to the
 * scene built last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/backend/AvatarPictures.h"
#include "game/bots/GolfBot.h"
#include "game/match/MatchCatalog.h"
#include "game/match/lobby/LobbyBands.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/shot/ShotSelector.h"
#include "tests/support/LobbyScene.h"

namespace {

using golf::MatchInfo;
using lobby_test::LobbyScene;
using lobby_test::Profile;
using Mode = MatchInfo::ModeType;

// Loaded on the first call and kept for the rest of the process, so the tests share one copy and
// references into it stay valid. The tests compare against this catalogue instead of repeating its
// hole names and tee positions.
const golf::MatchCatalog& Catalog() {
    static const golf::MatchCatalog catalog = *golf::LoadMatchCatalog(golf::FindContentDir(), nullptr);
    return catalog;
}

// Turns a position back into the index of its tee slot, with a small tolerance because the
// coordinates are floats. A position on no slot gives -1, which callers have to rule out
// themselves.
int SlotOf(const eng::Vector3& p) {
    const auto& slots = Catalog().startLocation;
    for (size_t i = 0; i < slots.size(); ++i)
        if (eng::Distance(slots[i], p) < 1e-4f) return int(i);
    return -1;
}

// The rows sit on both sides of each band edge: 3 and 4, 7 and 8, 10 and 11. The top level matters
// just in the last band, where level 11 gives 10 to 20 with a top of 20 and 10 to 35 with a top of
// 35. Level 40 with a top of 20 still gets 10 to 20, so a player may stand above the band.
TEST(LobbyBands, ByThePlayersLevel) {
    struct Row {
        int level, top, rank, min, max;
    } rows[] = {{1, 20, 0, 1, 3},   {3, 35, 0, 1, 3},    {4, 20, 1, 3, 7},    {7, 35, 1, 3, 7},   {8, 20, 2, 7, 11},
                {10, 35, 2, 7, 11}, {11, 20, 3, 10, 20}, {11, 35, 3, 10, 35}, {40, 20, 3, 10, 20}};
    for (const Row& r : rows) {
        const golf::BotBand b = golf::LobbyBands::For(r.level, r.top);
        EXPECT_EQ(b.rank, r.rank) << "level " << r.level;
        EXPECT_EQ(b.min, r.min) << "level " << r.level;
        EXPECT_EQ(b.max, r.max) << "level " << r.level;
    }
}

TEST(MatchLobby, PreparesFiveDistinctHolesOfItsModeAndPutsTheFirstOnScreen) {
    for (Mode mode : {Mode::Race, Mode::Closest}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            LobbyScene s(mode, {}, seed);
            const auto& holes = MatchInfo::tournamentMatches;
            // Fatal on purpose: front() below is undefined on an empty list.
            ASSERT_EQ(holes.size(), 5u);
            EXPECT_EQ(std::set<std::string>(holes.begin(), holes.end()).size(), 5u) << "no hole twice";
            // Each mode draws from its own pool, so a race hole turning up in a closest match
            // fails here.
            const auto& pool = mode == Mode::Race ? Catalog().raceLevels : Catalog().closestLevels;
            for (const std::string& h : holes) EXPECT_NE(std::find(pool.begin(), pool.end(), h), pool.end()) << h;
            EXPECT_NE(s.world.Find(holes.front()), nullptr) << "the first hole is built behind the lobby";
        }
    }
}

TEST(MatchLobby, SeatsFiveDistinctBotsOnDistinctTeesOneByOne) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        LobbyScene s(Mode::Race, {"Player", 5}, seed);
        golf::BallBehaviour* ball = s.lobby->myBall;
        EXPECT_EQ(ball->gameObject().name(), "Player_0");
        const int playerSlot = SlotOf(ball->initPosition);
        ASSERT_GE(playerSlot, 0);
        EXPECT_EQ(ball->transform().position(), ball->initPosition);

        std::vector<std::string> counters;
        // The condition doubles as a recorder: it notes the counter whenever the text changes. It
        // records before it tests for the fifth bot, so "6 of 6 Players" is still caught on the
        // poll that ends the wait. Two bots arriving between polls would leave a gap in the list,
        // which is how seating one by one is proved.
        ASSERT_TRUE(s.RunUntil(15, [&] {
            if (counters.empty() || counters.back() != s.Counter()) counters.push_back(s.Counter());
            return s.controller->bots.size() == 5;
        }));
        EXPECT_EQ(counters, (std::vector<std::string>{"1 of 6 Players", "2 of 6 Players", "3 of 6 Players",
                                                      "4 of 6 Players", "5 of 6 Players", "6 of 6 Players"}));
        // Starts with the player's own slot, so a bot placed on the player's tee leaves the set
        // one short of six.
        std::set<int> slots{playerSlot};
        std::set<std::string> names;
        for (size_t i = 0; i < 5; ++i) {
            const auto& seat = s.controller->bots[i];
            // Bot seats count from 1 because the player holds 0, as in the ball's name "Player_0".
            // The lobby's label arrays and the controller's lists are indexed from 0, in the same
            // order.
            EXPECT_EQ(seat.seat, int(i) + 1);
            EXPECT_GE(seat.holeEffect, 0);
            EXPECT_LE(seat.holeEffect, 16);
            names.insert(seat.name);
            EXPECT_EQ(s.lobby->oppNameText[i]->text, seat.name);
            EXPECT_EQ(s.lobby->oppAvatar[i]->sprite, golf::AvatarPictures::CataloguePicture(seat.avatar));
            EXPECT_FALSE(s.lobby->oppLevelSpinners[i]->activeSelf());
            // The controller holds its bots by a base type, so the cast also checks that the lobby
            // made GolfBots. It gives null for another kind, hence the assert before use.
            auto* bot = dynamic_cast<golf::GolfBot*>(s.controller->golfBots[i]);
            ASSERT_NE(bot, nullptr);
            EXPECT_EQ(bot->gameObject().name(), seat.name + "_" + std::to_string(seat.seat));
            EXPECT_EQ(bot->botNumber(), 0) << "race bots all play at skill 0";
            slots.insert(SlotOf(bot->startPoint));
        }
        EXPECT_EQ(names.size(), 5u) << "no roster entry twice";
        EXPECT_EQ(slots.size(), 6u) << "every golfer on a tee slot of its own";
        // Needed beside the size check: a single golfer off the tee slots would add -1 as a sixth
        // distinct value and pass it.
        EXPECT_FALSE(slots.count(-1));
        EXPECT_EQ(s.lobby->myBotList().size(), 5u);
    }
}

// Here min and max are the lowest and highest level a seat may show. The band's own upper end is
// not drawn: a level 3 player has the band 1 to 3 but meets bots of level 1 or 2. The level 11
// rows differ by mode, up to 19 in a race and 34 in closest. Bot skill stays 0 in a race and
// follows the band's rank in closest, so level 9 gives 2 and level 11 gives 3.
TEST(MatchLobby, BotLevelsAndRanksFollowTheBandOfEachMode) {
    struct Row {
        Mode mode;
        int level, min, max;
        std::set<std::string> ranks;
        int skill;
    } rows[] = {
        {Mode::Race, 3, 1, 2, {"Beginner"}, 0},
        {Mode::Closest, 3, 1, 2, {"Beginner"}, 0},
        {Mode::Race, 4, 3, 6, {"Beginner", "Rookie"}, 0},
        {Mode::Closest, 9, 7, 10, {"Rookie", "Hustler"}, 2},
        {Mode::Race, 11, 10, 19, {"Hustler", "Pro", "Masters", "Champions"}, 0},
        {Mode::Closest, 11, 10, 34, {"Hustler", "Pro", "Masters", "Champions", "Legends"}, 3},
    };
    for (const Row& r : rows) {
        // Taken over all 40 bots of a row, five for each of eight seeds, since one lobby alone may
        // well draw low levels.
        int highest = 0;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            LobbyScene s(r.mode, {"Player", r.level}, seed);
            ASSERT_TRUE(s.Seated());
            for (size_t i = 0; i < 5; ++i) {
                // Read from the label, not from the controller, so that the two can be compared.
                const int level = std::stoi(s.lobby->oppExText[i]->text);
                EXPECT_EQ(s.controller->bots[i].level, level) << "the match is told the level the seat shows";
                EXPECT_GE(level, r.min) << "player level " << r.level;
                EXPECT_LE(level, r.max) << "player level " << r.level;
                highest = std::max(highest, level);
                EXPECT_EQ(s.lobby->oppRankText[i]->text, MatchInfo::PlayerRank(level));
                EXPECT_TRUE(r.ranks.count(s.lobby->oppRankText[i]->text)) << s.lobby->oppRankText[i]->text;
                EXPECT_EQ(dynamic_cast<golf::GolfBot*>(s.controller->golfBots[i])->botNumber(), r.skill);
            }
        }
        // Asks for a draw from about the top third of the band. For 10 to 34 the bound is 34 - 8 -
        // 1 = 25, so some bot must reach 26; for 1 to 2 it is 2 - 0 - 1 = 1, so a level 2 must
        // appear.
        EXPECT_GT(highest, r.max - (r.max - r.min) / 3 - 1) << "the band's upper levels are drawn too";
    }
}

TEST(MatchLobby, FillsThePlayersSeatAndRegistersThePlayer) {
    struct Row {
        int level;
        const char* rank;
    } rows[] = {{2, "Beginner"}, {11, "Pro"}, {23, "Legends"}};
    for (const Row& r : rows) {
        LobbyScene s(Mode::Closest, {"Maxi", r.level, 7});
        // Long enough for the seat to be filled and far too short for a bot, so the one registered
        // player is the local one.
        s.Run(0.1f);
        EXPECT_EQ(s.lobby->playerNameText->text, "Maxi (You)");
        EXPECT_EQ(s.lobby->playerExText->text, std::to_string(r.level));
        EXPECT_EQ(s.lobby->playerRankText->text, r.rank);
        EXPECT_EQ(s.lobby->playerAvatar->sprite, golf::AvatarPictures::CataloguePicture(7));
        ASSERT_EQ(s.controller->players.size(), 1u);
        // The controller gets the bare name; "(You)" belongs to the label alone.
        EXPECT_EQ(s.controller->players[0].name, "Maxi");
        EXPECT_EQ(s.controller->players[0].avatar, 7);
        EXPECT_EQ(s.controller->players[0].level, r.level);
    }
}

TEST(MatchLobby, AGuestWithoutAStoredNameKeepsOneNameThroughTheLobby) {
    LobbyScene s(Mode::Race, {""}, 3);
    s.Run(0.1f);
    // Taken once and compared with the ball, the controller and the label. A guest name made up
    // afresh at each use would differ somewhere among them.
    const std::string name = s.lobby->userName();
    EXPECT_EQ(name.rfind("Guest", 0), 0u);
    EXPECT_EQ(s.lobby->myBall->gameObject().name(), name + "_0");
    EXPECT_EQ(s.controller->players.at(0).name, name);
    EXPECT_EQ(s.lobby->playerNameText->text, name + " (You)");
}

TEST(MatchLobby, NeverSeatsABotNamedAsThePlayer) {
    // Six roster entries, one of them the player's own name: the other five are the ones seated, every time.
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        LobbyScene s(Mode::Race, {"Ace", 1}, seed);
        // Works on a copy and swaps the pointer, which leaves the data the scene was built with
        // unchanged. The seated name is the part of an entry before "_bot_", so "Ace_bot_0" is the
        // one that clashes with the player "Ace".
        auto data = std::make_shared<golf::MultiplayerControl>(*s.lobby->controlData);
        data->botNames = {"Birdie_bot_1", "Ace_bot_0", "Caddy_bot_2", "Dimple_bot_3", "Eagle_bot_4", "Iron_bot_8"};
        s.lobby->controlData = data;  // the roster is read when the search ends
        ASSERT_TRUE(s.Seated());
        std::set<std::string> seated;
        for (const auto& bot : s.controller->bots) seated.insert(bot.name);
        EXPECT_EQ(seated, (std::set<std::string>{"Birdie", "Caddy", "Dimple", "Eagle", "Iron"})) << "seed " << seed;
    }
}

TEST(MatchLobby, ShortDataIsReportedAndSeatsNobody) {
    LobbyScene s(Mode::Race, {"Ace", 1}, 2);
    auto data = std::make_shared<golf::MultiplayerControl>(*s.lobby->controlData);
    // Five entries less the player's own leave four for five seats. The lobby then seats none of
    // them rather than starting a short match.
    data->botNames = {"Birdie_bot_1", "Ace_bot_0", "Caddy_bot_2", "Dimple_bot_3", "Eagle_bot_4"};
    s.lobby->controlData = data;
    // Runs past the five-second search, because the roster is not looked at before then.
    s.Run(8);
    EXPECT_TRUE(s.controller->bots.empty());
    EXPECT_TRUE(eng::Log::Contains("the roster has too few entries besides the player's name"));
    EXPECT_FALSE(s.lobby->hasPlayed());
}

TEST(MatchLobby, StartsTheMatchTwoSecondsAfterTheFifthBot) {
    LobbyScene s(Mode::Race, {}, 4);
    ASSERT_TRUE(s.RunUntil(15, [&] { return s.lobby->hasPlayed(); }));
    EXPECT_EQ(s.controller->bots.size(), 5u);
    // Input is already on during the start sequence while gameEnabled is still false, so the two
    // flags are not interchangeable.
    EXPECT_TRUE(golf::GameInputController::IsEnabled);
    EXPECT_FALSE(s.controller->gameEnabled);
    EXPECT_EQ(s.lobby->connectView->currentNode(), golf::MatchModeScene::LobbyNode);
    // 1.9 s and then 0.2 s more put the start between 1.9 and 2.1 s after hasPlayed.
    s.Run(1.9f);
    EXPECT_FALSE(s.controller->gameEnabled);
    s.Run(0.2f);
    EXPECT_TRUE(s.controller->gameEnabled);
    EXPECT_EQ(s.lobby->connectView->currentNode(), "PlayNode");
}

// The lobby's panel is under the play canvas, so an aiming widget shown there would sit on the seats and take a
// drag; it waits hidden through the search and the start sequence, comes up with "PlayNode", and goes with it.
TEST(MatchLobby, KeepsTheAimingWidgetHiddenAndUntouchableOutsideThePlayNode) {
    for (Mode mode : {Mode::Race, Mode::Closest}) {
        SCOPED_TRACE(mode == Mode::Race ? "race" : "closest");
        LobbyScene s(mode, {}, 4);
        auto* selector = dynamic_cast<golf::ShotSelector*>(s.lobby->myBall->shotSelector);
        ASSERT_NE(selector, nullptr);
        // Looks through everything under the ball's screen point, not just the topmost hit, so a
        // circle covered by a lobby panel would still count as touchable.
        auto circleTakesTheFinger = [&] {
            const eng::Vector3 at = selector->BallScreenPoint();
            for (const eng::ui::UiRaycastHit& hit : eng::ui::EventSystem::Current()->RaycastAll({at.x, at.y}))
                if (hit.object == selector->powerCircle) return true;
            return false;
        };
        auto shown = [&] { return selector->widget->activeInHierarchy(); };
        EXPECT_FALSE(shown()) << "as the scene opens";
        s.Run(1);  // well past the widget's own delayed show
        EXPECT_FALSE(shown()) << "during the search";
        EXPECT_FALSE(circleTakesTheFinger());
        ASSERT_TRUE(s.RunUntil(15, [&] { return s.lobby->hasPlayed(); }));
        // Stays inside the two-second start sequence; the wait for "PlayNode" below covers the
        // rest.
        s.Run(1.5f);
        EXPECT_TRUE(golf::GameInputController::IsEnabled);
        EXPECT_FALSE(shown()) << "in the start sequence, the lobby still up";
        EXPECT_FALSE(circleTakesTheFinger());
        ASSERT_TRUE(s.RunUntil(1, [&] { return s.lobby->connectView->currentNode() == "PlayNode"; }));
        // A separate wait, since the widget comes up with a delay of its own after the node
        // changes.
        ASSERT_TRUE(s.RunUntil(1, shown));
        EXPECT_TRUE(circleTakesTheFinger());
        // Knocked out, the player sees the knock-out view and then the end view, with no shot left to aim.
        for (const char* after : {"KillHitNode", "FinishNode"}) {
            // Moves the view graph directly, so no hole has to be played and lost. The two nodes
            // are visited in turn without going back to "PlayNode", so the widget must also stay
            // hidden from one to the next.
            s.lobby->connectView->GoTo(after);
            s.Run(0.1f);
            EXPECT_FALSE(shown()) << after;
            EXPECT_FALSE(circleTakesTheFinger()) << after;
        }
    }
}

TEST(MatchLobby, SearchesFiveSecondsBeforeTheFirstBot) {
    LobbyScene s(Mode::Closest, {}, 2);
    s.Run(5.0f);
    EXPECT_TRUE(s.controller->bots.empty());
    // Together with the check at 5 s this puts the first bot between 5 and 6.1 s.
    ASSERT_TRUE(s.RunUntil(1.1f, [&] { return !s.controller->bots.empty(); }));
}

TEST(MatchLobby, LeavingDuringTheSearchRefundsTheEntryFeeOnce) {
    MatchInfo::LastMatchId = 1;
    LobbyScene s(Mode::Race, {"Player", 1, 4, "1000"}, 5);
    // Set again after the scene is built, so that the tier read on leaving is 1 whatever the
    // construction did to this static. The fee below is taken from the same index.
    MatchInfo::LastMatchId = 1;
    const int fee = s.lobby->controlData->gameMatch[1].entryFee;
    s.Run(2);
    s.lobby->LeaveRoom();
    // The second call must change nothing. The 1000 coins count as the balance after the fee was
    // paid, so one refund gives 1000 + fee and a repeated one would give 1000 + 2 * fee.
    s.lobby->LeaveRoom();
    EXPECT_EQ(golf::GolfInfo::CoinOfString(), std::to_string(1000 + fee));
    ASSERT_EQ(s.backend.added.size(), 1u);
    EXPECT_EQ(s.backend.added[0].currency, "ST");
    EXPECT_EQ(s.backend.added[0].amount, fee);
}

// The back key in the lobby leaves the room; once the match runs it goes nowhere, so the lobby never shows again
// over a match in play.
TEST(MatchLobby, EscapeLeavesTheLobbyAsTheLeaveButtonDoes) {
    LobbyScene s(Mode::Race, {"Player", 1, 4, "1000"}, 5);
    MatchInfo::LastMatchId = 1;
    const int fee = s.lobby->controlData->gameMatch[1].entryFee;
    s.Run(2);
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    // The key press takes effect as the world steps, so the balance is read after a short run.
    s.Run(0.1f);
    EXPECT_EQ(golf::GolfInfo::CoinOfString(), std::to_string(1000 + fee)) << "left and refunded";
}

TEST(MatchLobby, EscapeInAMatchGoesNowhereUntilItsEndViewWhichLeavesForTheMenu) {
    // Registered scenes outlast a single test, hence the check first. An empty scene is enough, as
    // the test just looks at which one is active.
    if (!eng::World::HasScene("MainMenu")) eng::World::RegisterScene("MainMenu", [](eng::World&) {});
    LobbyScene playing(Mode::Closest, {"Player", 1, 4, "500"}, 6);
    ASSERT_TRUE(playing.RunUntil(20, [&] { return playing.lobby->connectView->currentNode() == "PlayNode"; }));
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    playing.Run(0.1f);
    EXPECT_EQ(playing.lobby->connectView->currentNode(), "PlayNode");
    EXPECT_EQ(golf::GolfInfo::CoinOfString(), "500");
    EXPECT_TRUE(playing.backend.added.empty());

    // Jumps straight to the end view, where the same key has to load the menu instead of being
    // ignored.
    playing.lobby->connectView->GoTo("FinishNode");
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    EXPECT_TRUE(playing.RunUntil(2, [&] { return playing.world.activeScene() == "MainMenu"; }));
}

TEST(MatchLobby, LeavingFromTheStartSequenceOnRefundsNothing) {
    // 0 and 1 s fall in the start sequence and 3 s in the running match. The entry fee is kept
    // from the moment hasPlayed turns true, not from when play is enabled.
    for (float after : {0.0f, 1.0f, 3.0f}) {
        LobbyScene s(Mode::Closest, {"Player", 1, 4, "500"}, 6);
        ASSERT_TRUE(s.RunUntil(15, [&] { return s.lobby->hasPlayed(); }));
        s.Run(after);
        s.lobby->LeaveRoom();
        EXPECT_EQ(golf::GolfInfo::CoinOfString(), "500") << after << " s into the start";
        EXPECT_TRUE(s.backend.added.empty());
    }
}

}  // namespace
