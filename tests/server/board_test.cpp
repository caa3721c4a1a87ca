// The leaderboard reads against a board computed by brute force: positions from the counted index, keyset pages,
// the cached top and its invalidation, over random scores with ties, negative values and values near the limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "board_cache.hpp"
#include "board_index.hpp"
#include "board_json.hpp"
#include "harness.hpp"
#include "store.hpp"

namespace golf::backend::test {
namespace {

// Compares the store's leaderboard reads with a board sorted in memory. The database tests write
// through add or place, which change the store and the values map together, then compare reads
// with expected() or with counts taken over the map. A write that bypasses both helpers must be
// mirrored in values by hand, as the deletion test does. The BoardCache tests need no database:
// they drive stamp, put, get and forget directly to pin down when a board is kept, dropped or
// refused.
class BoardTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so without this check the setup
    // would carry on to open a database.
    if (IsSkipped()) return;
    title = load_title_config(title_.string());
    db.emplace(DbSettings{db_.url, db_.schema, 2});
    db->migrate();
    store.emplace(*db, title);
  }

  std::string new_player() {
    std::string id = "P" + random_hex(6);
    db->transact(true, [&](Connection& c) { c.query("INSERT INTO players (id, created_at) VALUES ($1, 0)", {id}); });
    return id;
  }
  // A player's first add starts the mirror at zero, since operator[] creates the entry, so a delta
  // of 0 still puts the player on the expected board.
  void add(const std::string& player, std::int64_t delta) {
    store->add_statistics(player, {{"Level50", delta}}, now());
    values[player] += delta;
  }
  // A value beyond one increment's reach, recorded as the store records a new entry.
  void place(const std::string& player, std::int64_t v) {
    // The row and its count change in one transaction, so the index can't disagree with the table
    // if either step fails. The nullopt says there is no old value to take out of the counts, so
    // this suits only a player without a Level50 entry.
    db->transact(true, [&](Connection& c) {
      c.query("INSERT INTO statistics (player_id, name, period, value, updated_at) VALUES ($1, 'Level50', 0, $2, 0)",
              {player, v});
      BoardIndex::move(c, "Level50", 0, std::nullopt, v);
    });
    values[player] = v;
  }
  // (player, value) in board order.
  std::vector<std::pair<std::string, std::int64_t>> expected() const {
    std::vector<std::pair<std::string, std::int64_t>> board(values.begin(), values.end());
    // Equal values are ordered by ascending id, which gives ties one definite order: P2 with 10,
    // P1 with 10 and P3 with 20 become P3, P1, P2.
    std::sort(board.begin(), board.end(), [](const auto& a, const auto& b) {
      return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return board;
  }
  std::int64_t count_above(std::int64_t v) {
    return db->transact(false, [&](Connection& c) { return BoardIndex::count_above(c, "Level50", 0, v); });
  }

  TitleConfig title;
  std::optional<Database> db;
  std::optional<Store> store;
  std::map<std::string, std::int64_t> values;
};
GOLF_INSTANTIATE_ENGINES(BoardTest);

void expect_board(const std::vector<LeaderboardEntry>& got,
                  const std::vector<std::pair<std::string, std::int64_t>>& want, std::size_t first,
                  const std::string& context) {
  // Keeps want[first + i] in range below. The inner min stops the unsigned subtraction from
  // wrapping when first is past the end. With 40 wanted rows and first at 38, two remain, so three
  // returned rows fail here. The assertion leaves this helper only; the calling test goes on.
  ASSERT_EQ(got.size(), std::min(want.size() - std::min(want.size(), first), got.size())) << context;
  for (std::size_t i = 0; i < got.size(); ++i) {
    // Positions count from zero and tied players get different ones: two players sharing the top
    // score stand at 0 and 1.
    EXPECT_EQ(got[i].position, static_cast<std::int64_t>(first + i)) << context;
    EXPECT_EQ(got[i].profile.player_id, want[first + i].first) << context << " at " << first + i;
    EXPECT_EQ(got[i].value, want[first + i].second) << context << " at " << first + i;
  }
}

TEST_P(BoardTest, PositionsPagesAndCountsMatchTheBoardAfterRandomUpdates) {
  const std::int64_t big = title.limits.max_statistic_value;
  // A fixed seed repeats the same starting scores and moves on each run.
  std::mt19937_64 rng(7);
  std::vector<std::string> players;
  for (int i = 0; i < 40; ++i) players.push_back(new_player());
  // Values near both limits and around zero, where the buckets' signs and borders are; the rest crowded into few
  // distinct scores. Then random moves up and down.
  const std::int64_t starts[] = {big, -big, 0, 1, -1, 15, 16, -16, -17, 1 << 20, big - 1, -big + 1};
  // The first 12 players take the listed extremes. The other 28 share the five scores 0, 10, 20,
  // 30 and 40, so ties are certain.
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (i < std::size(starts))
      place(players[i], starts[i]);
    else
      add(players[i], static_cast<std::int64_t>(rng() % 5) * 10);
  }
  for (int round = 0; round < 60; ++round) {
    const std::string& p = players[rng() % players.size()];
    // Leaves entries near either limit where they are. Sixty moves of at most 30 add up to no more
    // than 1800, so the others can't drift across that margin.
    if (std::llabs(values[p]) > big - 1'000'000'000) continue;
    add(p, static_cast<std::int64_t>(rng() % 61) - 30);
  }
  auto board = expected();

  // The count is strict: above big there is nobody, above -big the entry placed at -big is left
  // out, and above -big - 1 all 40 count.
  for (std::int64_t threshold : {big, big - 1, std::int64_t{30}, std::int64_t{0}, std::int64_t{-1}, -big, -big - 1}) {
    std::int64_t want = std::count_if(board.begin(), board.end(), [&](auto& e) { return e.second > threshold; });
    EXPECT_EQ(count_above(threshold), want) << "entries above " << threshold;
  }
  for (std::size_t i = 0; i < board.size(); ++i) {
    // A window of one row should hold the player alone, so its position is checked against the row
    // index, ties included.
    auto around = store->leaderboard_around(board[i].first, "Level50", 0, 1);
    expect_board(around, board, i, "around " + board[i].first);
  }
  expect_board(store->leaderboard("Level50", 0, 0, 100), board, 0, "top");
  expect_board(store->leaderboard("Level50", 0, 7, 9), board, 7, "page at 7");
  // Keyset pages of 7 walk the whole board.
  std::vector<LeaderboardEntry> walked = store->leaderboard("Level50", 0, 0, 7);
  while (walked.size() < board.size()) {
    // The cursor needs both value and id: if a page ends between two players with 10, the value
    // alone can't tell which was already returned. This reference points into walked, so it must
    // not be used after the insert, which may reallocate.
    const auto& last = walked.back();
    auto next = store->leaderboard_after("Level50", 0, last.value, last.profile.player_id, 7);
    // An empty page would leave walked unchanged and the loop would never end.
    ASSERT_FALSE(next.empty()) << "stopped after " << walked.size();
    walked.insert(walked.end(), next.begin(), next.end());
  }
  expect_board(walked, board, 0, "keyset walk");
  EXPECT_TRUE(store->leaderboard_after("Level50", 0, -big - 1, "", 5).empty()) << "nothing below the bottom";
}

TEST_P(BoardTest, AWriteThroughThisStoreIsSeenAtOnceDespiteTheCachedTop) {
  std::string a = new_player(), b = new_player();
  add(a, 10);
  add(b, 5);
  expect_board(store->leaderboard("Level50", 0, 0, 10), expected(), 0, "first read fills the cache");
  // Lifts b from 5 to 15, past a's 10, so a stale cached top would show the wrong order.
  add(b, 10);
  expect_board(store->leaderboard("Level50", 0, 0, 10), expected(), 0, "after the write");
  ASSERT_EQ(store->leaderboard("Level50", 0, 0, 1).at(0).profile.player_id, b);
}

TEST_P(BoardTest, DeletedPlayersLeaveTheCountedIndex) {
  std::string a = new_player(), b = new_player(), c = new_player();
  add(a, 30);
  add(b, 20);
  add(c, 10);
  ASSERT_TRUE(store->delete_player(a));
  values.erase(a);
  // Only b's 20 remains above 15; a count still holding a's 30 would give 2, and would put c at
  // position 2 instead of 1.
  EXPECT_EQ(count_above(15), 1);
  expect_board(store->leaderboard_around(c, "Level50", 0, 1), expected(), 1, "c moved up");
}

TEST_P(BoardTest, ARecountFromTheStatisticsAgreesWithTheCountsTheWritesKept) {
  std::mt19937_64 rng(11);
  for (int i = 0; i < 30; ++i) add(new_player(), static_cast<std::int64_t>(rng() % 200) - 100);
  for (int i = 0; i < 30; ++i) {
    // The iterator stays valid through add, because the key already exists and the map gains no
    // node.
    auto it = std::next(values.begin(), static_cast<long>(rng() % values.size()));
    add(it->first, static_cast<std::int64_t>(rng() % 41) - 20);
  }
  const std::int64_t thresholds[] = {-101, -50, -1, 0, 1, 17, 99, 150};
  std::vector<std::int64_t> kept;
  // These counts have to be read before the rebuild, which recomputes them; afterwards the two
  // ways of counting could no longer be told apart.
  for (std::int64_t t : thresholds) kept.push_back(count_above(t));
  db->transact(true, [](Connection& c) { BoardIndex::rebuild(c); });  // as migration 2 and bulk loads do
  for (std::size_t i = 0; i < std::size(thresholds); ++i) {
    std::int64_t want = std::count_if(values.begin(), values.end(), [&](auto& e) { return e.second > thresholds[i]; });
    EXPECT_EQ(kept[i], want) << "kept counts above " << thresholds[i];
    EXPECT_EQ(count_above(thresholds[i]), want) << "recounted above " << thresholds[i];
  }
}

std::vector<LeaderboardEntry> entries(int n) {
  std::vector<LeaderboardEntry> out(n);
  for (int i = 0; i < n; ++i) out[i].position = i;
  return out;
}

TEST(BoardCache, KeepsTheTopWithItsWireTextAndRefusesAReadThatAWriteOvertook) {
  using namespace std::chrono_literals;
  BoardCache cache(60s);
  // The stamp is taken before the entries are produced, so put can tell whether a write came in
  // between.
  std::uint64_t stamp = cache.stamp("Level1");
  cache.put("Level1", 7, entries(30), stamp);
  auto top = cache.get("Level1", 7);
  ASSERT_TRUE(top);
  ASSERT_EQ(top->entries.size(), 30u);
  ASSERT_EQ(top->wire.size(), 30u);
  // The wire texts run parallel to the entries: element 5 of one is the JSON of element 5 of the
  // other.
  EXPECT_EQ(top->wire[5], entry_json(top->entries[5]));
  EXPECT_FALSE(cache.get("Level1", 6)) << "another period";

  std::uint64_t before = cache.stamp("Level1");
  cache.forget("Level1");
  EXPECT_FALSE(cache.get("Level1", 7)) << "a write drops the board";
  // The refused put still returns a board, so the caller can answer its request with what it read,
  // while the following get finds nothing stored.
  EXPECT_TRUE(cache.put("Level1", 7, entries(30), before)) << "the read is still answered";
  EXPECT_FALSE(cache.get("Level1", 7)) << "an overtaken read is not kept";
  cache.put("Level1", 7, entries(30), cache.stamp("Level1"));
  EXPECT_TRUE(cache.get("Level1", 7));
}

TEST(BoardCache, ALifetimeOfZeroKeepsNothingAndExpiredBoardsAreNotServed) {
  using namespace std::chrono_literals;
  BoardCache off(0ms), brief(1ms);
  off.put("Level1", 0, entries(3), off.stamp("Level1"));
  EXPECT_FALSE(off.get("Level1", 0));
  brief.put("Level1", 0, entries(3), brief.stamp("Level1"));
  // sleep_for waits at least the given time, so the 1 ms lifetime has run out by the next get.
  std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(brief.get("Level1", 0)) << "expired";
}

TEST(BoardCache, HoldsAtMostItsBoundOfBoards) {
  using namespace std::chrono_literals;
  BoardCache cache(60s);
  // The inclusive bound puts one board more than kMaxBoards. The long lifetime keeps the earlier
  // ones from expiring, so the last is turned away and period 0 is not evicted to make room.
  for (std::int64_t period = 0; period <= static_cast<std::int64_t>(BoardCache::kMaxBoards); ++period)
    cache.put("Level1", period, entries(1), cache.stamp("Level1"));
  EXPECT_TRUE(cache.get("Level1", 0));
  EXPECT_TRUE(cache.get("Level1", BoardCache::kMaxBoards - 1));
  EXPECT_FALSE(cache.get("Level1", BoardCache::kMaxBoards)) << "one board past the bound is served uncached";
}

}  // namespace
}  // namespace golf::backend::test
