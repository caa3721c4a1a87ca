// The in-memory shortcuts of the read path: the ticket cache's bounds and invalidation, and the leaderboard wire text
// joined from cached entries, which must be byte for byte what serialising the whole page gives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board_json.hpp"
#include "ticket_cache.hpp"

namespace golf::backend::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Clock = TicketCache::Clock;

// The page as the service used to build it: one json value dumped whole.
std::string whole_page(const std::string& statistic, std::int64_t period,
                       const std::vector<LeaderboardEntry>& entries) {
  // Starting from json::array() rather than a default json value matters for the empty slices: a
  // default value is null and would dump as null, while this dumps as [].
  json list = json::array();
  for (const LeaderboardEntry& e : entries) {
    list.push_back(
        {{"position", e.position},
         {"player_id", e.profile.player_id},
         {"display_name", text_or_null(e.profile.display_name)},
         {"value", e.value},
         {"profile", {{"avatar_url", text_or_null(e.profile.avatar_url)}, {"locations", locations_json(e.profile)}}}});
  }
  json page{{"statistic", statistic}, {"version", period}, {"entries", list}};
  // An indent of -1 gives the compact form. The replace handler turns invalid UTF-8, such as the
  // \xff in row D4, into U+FFFD; the default handler would throw instead.
  return page.dump(-1, ' ', false, json::error_handler_t::replace);
}

LeaderboardEntry entry(std::int64_t position, std::int64_t value, std::string player, std::optional<std::string> name,
                       std::optional<std::string> avatar, std::optional<Location> location) {
  LeaderboardEntry e;
  e.position = position;
  e.value = value;
  e.profile.player_id = std::move(player);
  e.profile.display_name = std::move(name);
  e.profile.avatar_url = std::move(avatar);
  e.profile.location = std::move(location);
  return e;
}

TEST(BoardJson, AJoinedPageIsByteForByteTheWholePage) {
  // Each row strains the encoding differently: quotes, a backslash, a tab, non-ASCII text, an
  // invalid byte, large values of both signs, and an avatar that is empty in C3 but absent in B2.
  const std::vector<LeaderboardEntry> board = {
      entry(0, 1'000'000'000'000'000, "A1", "Ann \"the\" best", "https://x.test/a.png", Location{"DE", "EU"}),
      entry(1, 0, "B2", std::nullopt, std::nullopt, std::nullopt),
      entry(2, -5, "C3", "J\u00f6rg \u65e5\u672c \\ /\t", "", Location{"JP", "AS"}),
      entry(3, -1'000'000'000'000'000, "D4", std::string("bad \xff utf8"), std::nullopt, std::nullopt),
  };
  // One serialised string per entry, in board order and contiguous, so that any page is just a
  // pointer into this vector and a count.
  std::vector<std::string> wire;
  for (const LeaderboardEntry& e : board) wire.push_back(entry_json(e));
  struct Case {
    std::string statistic;
    std::int64_t period;
    std::size_t first, count;
  };
  // For example, first 1 and count 2 select B2 and C3. The two cases with count 0 must give an
  // empty list; with first 4 the pointer is one past the end, which may be formed but not read.
  // The quote in the fourth statistic checks that the name is escaped too.
  for (const Case& c : {Case{"Level50", 0, 0, 4}, Case{"Level1", 2'946, 1, 2}, Case{"Level100", 20'610, 3, 1},
                        Case{"Lev\"el", -1, 0, 0}, Case{"Level50", 0, 4, 0}}) {
    std::vector<LeaderboardEntry> slice(board.begin() + static_cast<long>(c.first),
                                        board.begin() + static_cast<long>(c.first + c.count));
    std::string want = whole_page(c.statistic, c.period, slice);
    // Both overloads are held to the same text: this one joins the ready strings, the next starts
    // from the entries themselves.
    EXPECT_EQ(page_json(c.statistic, c.period, wire.data() + c.first, c.count), want) << c.statistic << c.first;
    EXPECT_EQ(page_json(c.statistic, c.period, slice), want) << c.statistic << c.first;
  }
}

TEST(TicketCache, TrustsATicketForItsLifetimeAndNeverPastItsExpiry) {
  // Time is passed in rather than read by the cache calls, so the cases move it by adding to t0
  // and the test never sleeps.
  const Clock::time_point t0 = Clock::now();
  struct Case {
    const char* what;
    Clock::duration later;
    std::int64_t unix_now;
    bool served;
  };
  // Two limits apply independently, and both exclude their end point. With a lifetime of 1000ms,
  // 999ms is served and 1000ms is not; with an expiry of 2'000, a unix time of 1'999 is served and
  // 2'000 is not.
  for (const Case& c :
       {Case{"just checked", 0ms, 1'000, true}, Case{"within the lifetime", 999ms, 1'000, true},
        Case{"at the end of the lifetime", 1000ms, 1'000, false}, Case{"after the lifetime", 5s, 1'000, false},
        Case{"the ticket expired meanwhile", 10ms, 2'000, false}, Case{"a second before expiry", 10ms, 1'999, true}}) {
    TicketCache cache(1000ms);
    cache.put("h1", "P1", 2'000, cache.stamp(), t0);
    auto got = cache.get("h1", c.unix_now, t0 + c.later);
    // A miss becomes "none", so hits and misses are compared by one expectation that also checks
    // which player came back.
    EXPECT_EQ(got.value_or("none"), c.served ? "P1" : "none") << c.what;
    EXPECT_FALSE(cache.get("h2", c.unix_now, t0 + c.later)) << "an unknown ticket, " << c.what;
  }
}

TEST(TicketCache, ForgettingAPlayerDropsTheirTicketsAndAnAnswerItOvertook) {
  const Clock::time_point t0 = Clock::now();
  TicketCache cache(60s);
  cache.put("a1", "A", 9'999, cache.stamp(), t0);
  cache.put("a2", "A", 9'999, cache.stamp(), t0);
  cache.put("b1", "B", 9'999, cache.stamp(), t0);
  std::uint64_t before = cache.stamp();  // a database check starts
  cache.forget_player("A");              // a sign-in or deletion commits meanwhile
  // Time is still t0 and the unix time is 0, so neither the lifetime nor the expiry can explain
  // this miss; only forget_player can.
  EXPECT_FALSE(cache.get("a1", 0, t0));
  EXPECT_FALSE(cache.get("a2", 0, t0));
  EXPECT_EQ(cache.get("b1", 0, t0).value_or(""), "B") << "another player's ticket stays";
  // The stamp in before was taken ahead of forget_player, so this put must be ignored. Accepting
  // it would bring back a ticket that the sign-in or deletion had just invalidated.
  cache.put("a1", "A", 9'999, before, t0);
  EXPECT_FALSE(cache.get("a1", 0, t0)) << "the overtaken answer is not kept";
  cache.put("a1", "A", 9'999, cache.stamp(), t0);
  EXPECT_TRUE(cache.get("a1", 0, t0)) << "a later check is kept again";
}

TEST(TicketCache, IsBoundedAndALifetimeOfZeroKeepsNothing) {
  const Clock::time_point t0 = Clock::now();
  // The lookup uses the very instant of the put, so even an age of zero is too old here, and the
  // size shows that nothing was stored.
  TicketCache off(0ms);
  off.put("h", "P", 9'999, off.stamp(), t0);
  EXPECT_FALSE(off.get("h", 0, t0));
  EXPECT_EQ(off.size(), 0u);

  TicketCache cache(60s);
  // Going ten past the limit forces the cache to make room. The modulus shares the tickets among
  // 100 players, so each player owns many of them.
  for (std::size_t i = 0; i < TicketCache::kMaxTickets + 10; ++i) {
    cache.put("h" + std::to_string(i), "P" + std::to_string(i % 100), 9'999, cache.stamp(), t0);
    ASSERT_LE(cache.size(), TicketCache::kMaxTickets) << "after " << i;
  }
  const std::size_t newest = TicketCache::kMaxTickets + 9;
  std::string last = "h" + std::to_string(newest);
  EXPECT_TRUE(cache.get(last, 0, t0)) << "the newest ticket is kept after the cache filled";
  // The same modulus as in the loop finds the owner of the last ticket.
  cache.forget_player("P" + std::to_string(newest % 100));  // the player index was refilled with the tickets
  EXPECT_FALSE(cache.get(last, 0, t0));
}

}  // namespace
}  // namespace golf::backend::test
