/*
 * Runs the game's reads and writes as SQL in transact() callbacks, passing true when data changes;
 * the ticket lookup is a single statement outside them. Tickets and the first kTop rows of a board
 * also have in-memory caches: a reader takes a stamp before its query and hands it to put(), and
 * cached entries are forgotten after the changing transaction has returned. Statistics rows and
 * BoardIndex change in the same callback, because ranks combine both. Boards run by value
 * descending, then player id ascending, and positions count from zero.
 */
#include "store.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "board_index.hpp"
#include "board_json.hpp"
#include "log.hpp"
#include "validate.hpp"

namespace golf::backend {
namespace {

// Queries that use this list must alias players as p. A column added or moved here also shifts the
// offsets in read_profile().
const char* kProfileColumns = "p.id, p.display_name, p.avatar_url, p.country_code, p.continent_code, p.created_at";

// Reads the six columns of kProfileColumns starting at `first`.
Profile read_profile(const Row& r, std::size_t first) {
  Profile p;
  p.player_id = r.text(first);
  p.display_name = r.opt_text(first + 1);
  p.avatar_url = r.opt_text(first + 2);
  // A null country means no location at all, while a null continent beside a country becomes an
  // empty string.
  if (!r.null(first + 3)) p.location = Location{r.text(first + 3), r.opt_text(first + 4).value_or("")};
  p.created_at = r.integer(first + 5);
  return p;
}

std::string new_player_id() {
  std::string id = random_hex(8);
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return id;
}

// Each row holds the value at index 0 and the profile from index 1. The text ends in an open WHERE
// with a trailing space, so callers append AND or ORDER BY and number their own parameters from
// $3.
const std::string kBoardSelect = std::string("SELECT s.value, ") + kProfileColumns +
                                 " FROM statistics s JOIN players p ON p.id = s.player_id"
                                 " WHERE s.name = $1 AND s.period = $2 ";

// Positions stay 0 here, since a row does not carry its rank; the callers fill them in.
std::vector<LeaderboardEntry> read_entries(const std::vector<Row>& rows) {
  std::vector<LeaderboardEntry> out;
  for (const Row& r : rows) out.push_back(LeaderboardEntry{0, r.integer(0), read_profile(r, 1)});
  return out;
}

std::vector<LeaderboardEntry> board_page(Connection& c, const std::string& statistic, std::int64_t period,
                                         std::int64_t start, std::int64_t count) {
  // The limit is $3 and the offset $4, so count is bound before start, the reverse of the
  // parameter order above. The player id in the ordering makes it total; without it, tied players
  // could repeat or vanish between pages.
  auto out = read_entries(c.query(kBoardSelect + "ORDER BY s.value DESC, s.player_id ASC LIMIT $3 OFFSET $4",
                                  {statistic, period, count, start}));
  for (std::size_t i = 0; i < out.size(); ++i) out[i].position = start + static_cast<std::int64_t>(i);
  return out;
}

// The key's own entry is included by from and excluded by after.
enum class Side { above, from, after };

// Up to `count` entries next to the key (value, player) in board order, nearest first: above it, from it downwards,
// or after it downwards. Each part is an index range walked from the key, so the cost does not grow with its
// position as an OFFSET would.
std::vector<LeaderboardEntry> neighbours(Connection& c, const std::string& statistic, std::int64_t period,
                                         std::int64_t value, const std::string& player, std::int64_t count, Side side) {
  const bool above = side == Side::above;
  // Entries with the key's value are ordered by id alone, smaller ids standing higher. Going up,
  // the ids are read in descending order so that the nearest still comes first.
  const char* ties = above                ? "AND s.value = $3 AND s.player_id < $4 ORDER BY s.player_id DESC LIMIT $5"
                     : side == Side::from ? "AND s.value = $3 AND s.player_id >= $4 ORDER BY s.player_id ASC LIMIT $5"
                                          : "AND s.value = $3 AND s.player_id > $4 ORDER BY s.player_id ASC LIMIT $5";
  const char* beyond = above ? "AND s.value > $3 ORDER BY s.value ASC, s.player_id DESC LIMIT $4"
                             : "AND s.value < $3 ORDER BY s.value DESC, s.player_id ASC LIMIT $4";
  // leaderboard_around() asks for zero entries above when the player leads the board.
  if (count <= 0) return {};
  auto out = read_entries(c.query(kBoardSelect + ties, {statistic, period, value, player, count}));
  // Ties lie nearer to the key than any other value, so they are used up first. With count 5 and
  // two ties found, three more entries come from the beyond range, which has no player parameter
  // and therefore takes its limit as $4.
  std::int64_t rest = count - static_cast<std::int64_t>(out.size());
  if (rest > 0) {
    for (auto& e : read_entries(c.query(kBoardSelect + beyond, {statistic, period, value, rest}))) {
      out.push_back(std::move(e));
    }
  }
  return out;
}

// The position of the entry (value, player) under the board's order: higher values first, ties by player id.
// The entries above its value come from the counted index; only the ties are counted from the board itself.
std::int64_t position_of(Connection& c, const std::string& statistic, std::int64_t period, std::int64_t value,
                         const std::string& player) {
  // With 7 entries of higher value and 2 ties of smaller id the position is 9, the tenth place.
  // The key need not have a row of its own, since only entries before it are counted.
  return BoardIndex::count_above(c, statistic, period, value) +
         c.query("SELECT COUNT(*) FROM statistics WHERE name = $1 AND period = $2 AND value = $3 AND player_id < $4",
                 {statistic, period, value, player})
             .at(0)
             .integer(0);
}

}  // namespace

// Maps a lost connection and an exhausted pool to a 503 that tells the client to retry. Other
// database errors pass on unchanged, and only the lost connection is logged here.
template <class F>
auto Store::guarded(F&& call) {
  try {
    return call();
  } catch (const DbError& e) {
    if (e.fault() == DbFault::disconnected) {
      log_event("error", "database unavailable", {{"reason", e.what()}});
      throw ApiError(503, "unavailable", "the database is unavailable; try again later");
    }
    if (e.fault() == DbFault::exhausted) throw ApiError(503, "unavailable", "the service is busy; try again later");
    throw;
  }
}

// Finds the account of an identity, or makes one if create is set, and stores a new ticket for it.
// The result is empty when the identity is unknown and create is false; nothing is written in that
// case.
std::optional<SignIn> Store::sign_in(const Identity& id, bool create, const std::optional<Location>& location,
                                     const std::string& ticket_hash, std::int64_t now) {
  auto signed_in = transact(true, [&](Connection& c) -> std::optional<SignIn> {
    SignIn result;
    auto found =
        c.query("SELECT player_id FROM identities WHERE kind = $1 AND external_id = $2", {id.kind, id.external_id});
    if (!found.empty()) {
      result.player_id = found[0].text(0);
    } else {
      if (!create) return std::nullopt;
      std::string player = new_player_id();
      // A concurrent sign-in of the same identity may win the insert; then both use its account.
      auto inserted = c.query(
          "INSERT INTO identities (kind, external_id, player_id, device_os, device_model, created_at)"
          " VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (kind, external_id) DO NOTHING RETURNING player_id",
          {id.kind, id.external_id, player, id.device_os, id.device_model, now});
      // No returned row means the identity already exists. The identity is inserted before the
      // player, so the loser of the race drops its generated id without leaving a player or
      // balances behind.
      if (inserted.empty()) {
        result.player_id =
            c.query("SELECT player_id FROM identities WHERE kind = $1 AND external_id = $2", {id.kind, id.external_id})
                .at(0)
                .text(0);
      } else {
        result.player_id = player;
        result.newly_created = true;
        c.query("INSERT INTO players (id, created_at) VALUES ($1, $2)", {player, now});
        for (const Currency& cur : title_.currencies) {
          c.query("INSERT INTO balances (player_id, code, amount) VALUES ($1, $2, $3)",
                  {player, cur.code, cur.initial});
        }
      }
    }
    // Without a location the stored one stays as it is.
    if (location) {
      c.query("UPDATE players SET country_code = $2, continent_code = $3 WHERE id = $1",
              {result.player_id, location->country_code, location->continent_code});
    }
    // A ticket that expires exactly at now counts as dead, which matches the expires_at > $2 test
    // in player_for_ticket().
    c.query("DELETE FROM tickets WHERE player_id = $1 AND expires_at <= $2", {result.player_id, now});
    // Creation time is in microseconds while now and expires_at are in seconds. It orders the
    // tickets by age for the trim below; with whole seconds, several sign-ins within one second
    // would tie and the new ticket could be the one removed.
    auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    c.query("INSERT INTO tickets (hash, player_id, created_at, expires_at) VALUES ($1, $2, $3, $4)",
            {ticket_hash, result.player_id, static_cast<std::int64_t>(micros), now + title_.ticket_ttl_seconds});
    // A client that signs in again and again keeps only its newest tickets alive.
    c.query(
        "DELETE FROM tickets WHERE player_id = $1 AND hash NOT IN"
        " (SELECT hash FROM tickets WHERE player_id = $1 ORDER BY created_at DESC LIMIT $2)",
        {result.player_id, static_cast<std::int64_t>(title_.limits.max_tickets_per_player)});
    return result;
  });
  if (signed_in) tickets_.forget_player(signed_in->player_id);  // the oldest tickets may have ended
  return signed_in;
}

// The result is empty for unknown and expired tickets alike.
std::optional<std::string> Store::player_for_ticket(const std::string& ticket_hash, std::int64_t now) {
  auto moment = TicketCache::Clock::now();
  if (auto player = tickets_.get(ticket_hash, now, moment)) return player;
  // Every authenticated request not answered above starts here: one round trip, no transaction around it.
  std::uint64_t stamp = tickets_.stamp();
  // The order of stamp, read and put() matters: a stamp taken after the read could not reveal a
  // forget_player() that ran during it, and an ended ticket could be cached.
  auto rows = guarded([&] {
    return db_.read_alone("SELECT player_id, expires_at FROM tickets WHERE hash = $1 AND expires_at > $2",
                          {ticket_hash, now});
  });
  // Misses are not cached, so an unknown ticket costs a query each time.
  if (rows.empty()) return std::nullopt;
  tickets_.put(ticket_hash, rows[0].text(0), rows[0].integer(1), stamp, moment);
  return rows[0].text(0);
}

// RETURNING doubles as the existence test: an empty result means there is no such player. The name
// handed back is the one the database stored.
std::optional<std::string> Store::set_display_name(const std::string& player, const std::string& name) {
  return transact(true, [&](Connection& c) -> std::optional<std::string> {
    auto rows = c.query("UPDATE players SET display_name = $2 WHERE id = $1 RETURNING display_name", {player, name});
    if (rows.empty()) return std::nullopt;
    return rows[0].text(0);
  });
}

// False means the player does not exist. Setting the same address again still gives true, because
// the update matches the row.
bool Store::set_avatar_url(const std::string& player, const std::string& url) {
  return transact(true, [&](Connection& c) {
    return !c.query("UPDATE players SET avatar_url = $2 WHERE id = $1 RETURNING id", {player, url}).empty();
  });
}

std::optional<Profile> Store::profile(const std::string& player) {
  return transact(false, [&](Connection& c) -> std::optional<Profile> {
    auto rows = c.query(std::string("SELECT ") + kProfileColumns + " FROM players p WHERE p.id = $1", {player});
    if (rows.empty()) return std::nullopt;
    return read_profile(rows[0], 0);
  });
}

// An unknown player gives an empty optional, while a known player without visible entries gives an
// empty map.
std::optional<std::map<std::string, UserDataEntry>> Store::user_data(const std::string& player, bool include_private,
                                                                     const std::vector<std::string>& keys) {
  return transact(false, [&](Connection& c) -> std::optional<std::map<std::string, UserDataEntry>> {
    if (c.query("SELECT id FROM players WHERE id = $1", {player}).empty()) return std::nullopt;
    std::map<std::string, UserDataEntry> out;
    // The flag is bound as 1 or 0; with 0 the second condition fails and only Public rows are
    // returned.
    auto rows = c.query(
        "SELECT key, value, permission, updated_at FROM user_data WHERE player_id = $1"
        " AND (permission = 'Public' OR $2 = 1) ORDER BY key",
        {player, std::int64_t{include_private}});
    for (const Row& r : rows) {
      // An empty key list means no filter. Requested keys that are not stored or not visible are
      // just absent from the result.
      if (!keys.empty() && std::find(keys.begin(), keys.end(), r.text(0)) == keys.end()) continue;
      out[r.text(0)] = UserDataEntry{r.text(1), r.text(2), r.integer(3)};
    }
    return out;
  });
}

void Store::update_user_data(const std::string& player,
                             const std::map<std::string, std::optional<std::string>>& changes,
                             const std::string& permission, std::int64_t now) {
  transact(true, [&](Connection& c) {
    for (const auto& [key, value] : changes) {
      // A key without a value is deleted. A written key takes this call's permission, even if it
      // was stored with another.
      if (value) {
        c.query(
            "INSERT INTO user_data (player_id, key, value, permission, updated_at) VALUES ($1, $2, $3, $4, $5)"
            " ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value, permission = excluded.permission,"
            " updated_at = excluded.updated_at",
            {player, key, *value, permission, now});
      } else {
        c.query("DELETE FROM user_data WHERE player_id = $1 AND key = $2", {player, key});
      }
    }
    // The count follows all changes, so one call may swap keys: at a limit of 10 with 10 held,
    // removing one and adding another passes. Throwing from inside the callback relies on
    // transact() to discard what was already written.
    auto count = c.query("SELECT COUNT(*) FROM user_data WHERE player_id = $1", {player}).at(0).integer(0);
    if (count > static_cast<std::int64_t>(title_.limits.max_user_data_keys)) {
      throw ApiError(400, "limit_exceeded",
                     "a player holds at most " + std::to_string(title_.limits.max_user_data_keys) + " user data keys");
    }
  });
}

std::map<std::string, std::int64_t> Store::balances(const std::string& player) {
  return transact(false, [&](Connection& c) {
    std::map<std::string, std::int64_t> out;
    for (const Currency& cur : title_.currencies) out[cur.code] = cur.initial;  // a currency added after sign-up
    // Stored amounts replace the initial ones. Codes the title does not list are skipped, so the
    // result has exactly the title's currencies.
    for (const Row& r : c.query("SELECT code, amount FROM balances WHERE player_id = $1", {player})) {
      if (out.count(r.text(0))) out[r.text(0)] = r.integer(1);
    }
    return out;
  });
}

std::int64_t Store::change_balance(const std::string& player, const std::string& code, std::int64_t delta) {
  // The code must be one the title lists, because its initial amount is read through this pointer.
  const Currency* cur = title_.currency(code);
  return transact(true, [&](Connection& c) {
    // Ensures that the update below has a row to work on, starting from the initial amount; an
    // existing balance is left alone.
    c.query(
        "INSERT INTO balances (player_id, code, amount) VALUES ($1, $2, $3) ON CONFLICT (player_id, code) DO NOTHING",
        {player, code, cur->initial});
    // One statement reads and writes the row under its lock, so concurrent changes from any instance all count.
    auto rows = c.query(
        "UPDATE balances SET amount = amount + $3 WHERE player_id = $1 AND code = $2"
        " AND amount + $3 BETWEEN -$4 AND $4 RETURNING amount",
        {player, code, delta, title_.limits.max_balance});
    // The row is sure to exist by now, so an empty result means the range test failed. With a
    // limit of 1000 and a balance of 990, a delta of 20 matches nothing and the balance stays at
    // 990.
    if (rows.empty()) {
      throw ApiError(409, "balance_limit",
                     "the balance would leave the range of +/-" + std::to_string(title_.limits.max_balance));
    }
    return rows[0].integer(0);
  });
}

// Returns the entries of the running periods only. A statistic without a row in its current period
// is left out rather than reported as zero.
std::vector<StatisticValue> Store::statistics(const std::string& player, std::int64_t now) {
  return transact(false, [&](Connection& c) {
    std::map<std::string, std::int64_t> current;  // each statistic's period now
    for (const Statistic& s : title_.statistics) current[s.name] = statistic_period(s.reset, now);
    std::vector<StatisticValue> out;
    // SQL does not know which reset rule a statistic follows, so it fetches rows for the never,
    // daily and weekly periods alike, and the loop sorts them out.
    for (const Row& r : c.query("SELECT name, period, value FROM statistics WHERE player_id = $1"
                                " AND period IN ($2, $3, $4) ORDER BY name",
                                {player, statistic_period(Reset::never, now), statistic_period(Reset::daily, now),
                                 statistic_period(Reset::weekly, now)})) {
      auto it = current.find(r.text(0));
      // Drops names the title does not list and rows whose period belongs to another rule, such as
      // a weekly statistic stored under a number that equals today's daily period.
      if (it != current.end() && it->second == r.integer(1))
        out.push_back(StatisticValue{it->first, r.integer(2), it->second});
    }
    return out;
  });
}

std::vector<StatisticValue> Store::add_statistics(const std::string& player,
                                                  const std::map<std::string, std::int64_t>& increments,
                                                  std::int64_t now) {
  // The map is ordered by name, so concurrent updates lock rows in one order and cannot deadlock.
  auto result = transact(true, [&](Connection& c) {
    std::vector<StatisticValue> out;
    for (const auto& [name, delta] : increments) {
      // Each name must be known to the title, since its reset rule selects the period and with it
      // the row to change.
      std::int64_t period = statistic_period(title_.statistic(name)->reset, now);
      // Insert or update apart, so that the board index learns whether the entry is new and what it was.
      std::optional<std::int64_t> before;
      // For a new entry the value is the increment itself and before stays empty.
      std::int64_t value = delta;
      // DO NOTHING returns no row when the entry exists, and that leads to the update.
      if (c.query("INSERT INTO statistics (player_id, name, period, value, updated_at) VALUES ($1, $2, $3, $4, $5)"
                  " ON CONFLICT (player_id, name, period) DO NOTHING RETURNING value",
                  {player, name, period, delta, now})
              .empty()) {
        value = c.query(
                     "UPDATE statistics SET value = value + $4, updated_at = $5"
                     " WHERE player_id = $1 AND name = $2 AND period = $3 RETURNING value",
                     {player, name, period, delta, now})
                    .at(0)
                    .integer(0);
        // The update returns only the new value, so the old one is derived: 120 after an increment
        // of 20 was 100.
        before = value - delta;
      }
      // Checked after the write, so one test covers both new and updated entries. The throw ends
      // the whole batch, and transact() has to undo the increments already applied.
      if (value > title_.limits.max_statistic_value || value < -title_.limits.max_statistic_value) {
        throw ApiError(409, "statistic_limit", "statistic " + name + " would leave its allowed range");
      }
      // The index must move in the same transaction as the row; position_of() adds counts from
      // both and would give wrong ranks if they differed.
      BoardIndex::move(c, name, period, before, value);
      out.push_back(StatisticValue{name, value, period});
    }
    return out;
  });
  for (const auto& [name, delta] : increments) boards_.forget(name);  // committed: the cached tops are old
  return result;
}

// Serves the head of a board from the cache, or reads kTop entries and caches them. Callers share
// one immutable Top and keep it alive through the pointer.
std::shared_ptr<const BoardCache::Top> Store::top_of(const std::string& statistic, std::int64_t period) {
  if (auto cached = boards_.get(statistic, period)) return cached;
  // Taken before the read, so that a change committed while the query runs can be noticed and the
  // outdated rows are not kept as current.
  std::uint64_t stamp = boards_.stamp(statistic);
  auto top = transact(false, [&](Connection& c) { return board_page(c, statistic, period, 0, BoardCache::kTop); });
  return boards_.put(statistic, period, std::move(top), stamp);
}

std::vector<LeaderboardEntry> Store::leaderboard(const std::string& statistic, std::int64_t period, std::int64_t start,
                                                 std::int64_t count) {
  // Only a page that ends within the first kTop entries uses the cache. Were kTop 100, start 90
  // with count 10 would be cached and count 11 would not; a crossing page is read whole, so it
  // never mixes cached and fresh rows.
  if (start + count > BoardCache::kTop) {
    return transact(false, [&](Connection& c) { return board_page(c, statistic, period, start, count); });
  }
  auto top = top_of(statistic, period);
  // Both ends are clamped to the board, so short boards give short pages: with 30 entries, start
  // 20 and count 20 yield 20 to 29, and start 50 yields nothing. A negative start would turn into
  // a huge index in the cast, so callers must pass zero or more.
  auto first = std::min<std::size_t>(top->entries.size(), static_cast<std::size_t>(start));
  auto last = std::min<std::size_t>(top->entries.size(), static_cast<std::size_t>(start + count));
  return {top->entries.begin() + static_cast<std::ptrdiff_t>(first),
          top->entries.begin() + static_cast<std::ptrdiff_t>(last)};
}

std::string Store::leaderboard_page(const std::string& statistic, std::int64_t period, std::int64_t start,
                                    std::int64_t count) {
  if (start + count > BoardCache::kTop)
    return page_json(statistic, period, leaderboard(statistic, period, start, count));
  // Selects the same range as leaderboard() but from the wire elements, without copying entries.
  // The pointer must stay in scope until page_json() returns, because that call is given an
  // address inside wire.
  auto top = top_of(statistic, period);
  auto first = std::min<std::size_t>(top->wire.size(), static_cast<std::size_t>(start));
  auto last = std::min<std::size_t>(top->wire.size(), static_cast<std::size_t>(start + count));
  return page_json(statistic, period, top->wire.data() + first, last - first);
}

// Pages on from the last entry a client has seen, given by value and player. That entry may have
// moved or gone meanwhile, since the key is only compared with and never looked up.
std::vector<LeaderboardEntry> Store::leaderboard_after(const std::string& statistic, std::int64_t period,
                                                       std::int64_t value, const std::string& player,
                                                       std::int64_t count) {
  return transact(false, [&](Connection& c) {
    auto out = neighbours(c, statistic, period, value, player, count, Side::after);
    if (out.empty()) return out;
    // One rank lookup is enough, as the entries that follow are adjacent on the board. Ranking the
    // first returned entry also works when the key itself has no row.
    std::int64_t first = position_of(c, statistic, period, out[0].value, out[0].profile.player_id);
    for (std::size_t i = 0; i < out.size(); ++i) out[i].position = first + static_cast<std::int64_t>(i);
    return out;
  });
}

// Builds a window of up to count entries that contains the player, or an empty list if the player
// has no entry in this period.
std::vector<LeaderboardEntry> Store::leaderboard_around(const std::string& player, const std::string& statistic,
                                                        std::int64_t period, std::int64_t count) {
  return transact(false, [&](Connection& c) -> std::vector<LeaderboardEntry> {
    auto own = c.query("SELECT value FROM statistics WHERE player_id = $1 AND name = $2 AND period = $3",
                       {player, statistic, period});
    if (own.empty()) return {};
    std::int64_t value = own[0].integer(0);
    std::int64_t rank = position_of(c, statistic, period, value, player);
    // The player sits at (count-1)/2 in the window; near the bottom the window fills upwards instead.
    std::int64_t up = std::min(rank, (count - 1) / 2);
    // The player's own entry comes first in lower. At rank 1 with count 5, up is 1 and four
    // entries are requested, so the window covers positions 0 to 4.
    auto lower = neighbours(c, statistic, period, value, player, count - up, Side::from);
    // Recomputed from what was really found below. On a board of 12 with rank 10 and count 5,
    // lower has 2 entries, so up grows from 2 to 3 and the window covers positions 7 to 11.
    up = std::min(rank, count - static_cast<std::int64_t>(lower.size()));
    auto higher = neighbours(c, statistic, period, value, player, up, Side::above);
    // The entries above arrive nearest first, so they are reversed into board order before lower
    // is appended.
    std::vector<LeaderboardEntry> out(higher.rbegin(), higher.rend());
    out.insert(out.end(), lower.begin(), lower.end());
    for (std::size_t i = 0; i < out.size(); ++i) {
      // The player stands at index higher.size(), which makes the first position rank minus that
      // size: 10 - 3 = 7 in the case above.
      out[i].position = rank - static_cast<std::int64_t>(higher.size()) + static_cast<std::int64_t>(i);
    }
    return out;
  });
}

// True only for the first use of a store and token pair. The database settles the conflict, so of
// two concurrent calls one gets false, and so does the same player repeating a receipt.
bool Store::redeem(const std::string& player, const Redemption& r, std::int64_t now) {
  return transact(true, [&](Connection& c) {
    return !c.query(
                 "INSERT INTO receipts (store, token, player_id, product_id, currency_code, purchase_price, created_at)"
                 " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (store, token) DO NOTHING RETURNING token",
                 {r.store, r.token, player, r.product_id, r.currency_code, r.purchase_price, now})
                .empty();
  });
}

// Uses the same lookup as sign_in() but creates nothing and issues no ticket.
std::optional<std::string> Store::find_player(const std::string& kind, const std::string& external_id) {
  return transact(false, [&](Connection& c) -> std::optional<std::string> {
    auto rows = c.query("SELECT player_id FROM identities WHERE kind = $1 AND external_id = $2", {kind, external_id});
    if (rows.empty()) return std::nullopt;
    return rows[0].text(0);
  });
}

// Reports rows as stored, unlike balances() and statistics(): unlisted currencies and past periods
// are kept, and missing balances are not filled with initial amounts.
std::optional<PlayerDump> Store::inspect(const std::string& player) {
  return transact(false, [&](Connection& c) -> std::optional<PlayerDump> {
    auto rows = c.query(std::string("SELECT ") + kProfileColumns + " FROM players p WHERE p.id = $1", {player});
    if (rows.empty()) return std::nullopt;
    PlayerDump d;
    d.profile = read_profile(rows[0], 0);
    for (const Row& r : c.query("SELECT kind, external_id, device_os, device_model FROM identities WHERE player_id = $1"
                                " ORDER BY kind, external_id",
                                {player})) {
      d.identities.push_back(Identity{r.text(0), r.text(1), r.opt_text(2).value_or(""), r.opt_text(3).value_or("")});
    }
    for (const Row& r : c.query("SELECT code, amount FROM balances WHERE player_id = $1", {player}))
      d.balances[r.text(0)] = r.integer(1);
    for (const Row& r :
         c.query("SELECT key, value, permission, updated_at FROM user_data WHERE player_id = $1", {player}))
      d.user_data[r.text(0)] = UserDataEntry{r.text(1), r.text(2), r.integer(3)};
    for (const Row& r :
         c.query("SELECT name, value, period FROM statistics WHERE player_id = $1 ORDER BY name, period", {player}))
      d.statistics.push_back(StatisticValue{r.text(0), r.integer(1), r.integer(2)});
    // Takes the system time itself because no now is passed in, and counts with the same expiry
    // test as player_for_ticket().
    d.live_tickets = c.query("SELECT COUNT(*) FROM tickets WHERE player_id = $1 AND expires_at > $2",
                             {player, static_cast<std::int64_t>(std::time(nullptr))})
                         .at(0)
                         .integer(0);
    return d;
  });
}

bool Store::delete_player(const std::string& player) {
  bool deleted = transact(true, [&](Connection& c) {
    // Has to come before the deletes: the index needs each entry's name, period and value, which
    // are gone once the statistics rows are. An empty new value takes the entry out of the index.
    for (const Row& r : c.query("SELECT name, period, value FROM statistics WHERE player_id = $1", {player}))
      BoardIndex::move(c, r.text(0), r.integer(1), r.integer(2), std::nullopt);
    // A table name cannot be a bound parameter, so it is joined in from this fixed list. Receipts
    // are not among them, so a token stays used after its player is deleted. The players row goes
    // last, and its RETURNING tells whether the player existed.
    for (const char* table : {"tickets", "user_data", "balances", "statistics", "identities"}) {
      c.query(std::string("DELETE FROM ") + table + " WHERE player_id = $1", {player});
    }
    return !c.query("DELETE FROM players WHERE id = $1 RETURNING id", {player}).empty();
  });
  // Done after the transaction: any earlier, a lookup could still read a ticket that is about to
  // go and cache it again.
  tickets_.forget_player(player);
  return deleted;
}

// Runs through transact(), so it exercises the same path as the other reads.
bool Store::ping() {
  return transact(false, [](Connection& c) { return c.query("SELECT 1", {}).size() == 1; });
}

}  // namespace golf::backend
