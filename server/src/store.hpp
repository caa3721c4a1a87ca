// The game's data, as transactions over the shared Database: one method is one transaction.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board_cache.hpp"
#include "config.hpp"
#include "db.hpp"
#include "records.hpp"
#include "ticket_cache.hpp"

namespace golf::backend {

class Store {
 public:
  Store(Database& db, const TitleConfig& title)
      : db_(db),
        title_(title),
        boards_(std::chrono::milliseconds(title.limits.leaderboard_cache_ms)),
        tickets_(std::chrono::milliseconds(title.limits.ticket_cache_ms)) {}

  // Finds the account of an identity, or creates it (with the starting balances) when `create` is set;
  // nullopt when it does not exist and `create` is not set. Stores the ticket hash in the same transaction.
  std::optional<SignIn> sign_in(const Identity& id, bool create, const std::optional<Location>& location,
                                const std::string& ticket_hash, std::int64_t now);
  // The ticket's player while the ticket is live; a recent answer is trusted for `ticket_cache_ms` (TicketCache).
  std::optional<std::string> player_for_ticket(const std::string& ticket_hash, std::int64_t now);

  std::optional<std::string> set_display_name(const std::string& player, const std::string& name);
  bool set_avatar_url(const std::string& player, const std::string& url);
  std::optional<Profile> profile(const std::string& player);

  // nullopt when the player does not exist.
  std::optional<std::map<std::string, UserDataEntry>> user_data(const std::string& player, bool include_private,
                                                                const std::vector<std::string>& keys);
  // A missing value deletes the key. Throws ApiError when the player would hold too many keys.
  void update_user_data(const std::string& player, const std::map<std::string, std::optional<std::string>>& changes,
                        const std::string& permission, std::int64_t now);

  std::map<std::string, std::int64_t> balances(const std::string& player);
  // Adds delta (negative to subtract) and returns the new balance; throws ApiError past the balance limit.
  std::int64_t change_balance(const std::string& player, const std::string& code, std::int64_t delta);

  // Current-period values of every statistic the player has.
  std::vector<StatisticValue> statistics(const std::string& player, std::int64_t now);
  // Adds increments in their current periods; returns the new values. Throws ApiError past the value limit.
  std::vector<StatisticValue> add_statistics(const std::string& player,
                                             const std::map<std::string, std::int64_t>& increments, std::int64_t now);

  // Entries from position `start`; the top BoardCache::kTop come from the cache while it is fresh.
  std::vector<LeaderboardEntry> leaderboard(const std::string& statistic, std::int64_t period, std::int64_t start,
                                            std::int64_t count);
  // The same page as its JSON answer (board_json.hpp); a page of the top is joined from the cached entry texts.
  std::string leaderboard_page(const std::string& statistic, std::int64_t period, std::int64_t start,
                               std::int64_t count);
  // Keyset page: the entries after (value, player) in board order, whether or not that entry still exists.
  std::vector<LeaderboardEntry> leaderboard_after(const std::string& statistic, std::int64_t period, std::int64_t value,
                                                  const std::string& player, std::int64_t count);
  std::vector<LeaderboardEntry> leaderboard_around(const std::string& player, const std::string& statistic,
                                                   std::int64_t period, std::int64_t count);

  // False when the token was redeemed before (by anyone).
  bool redeem(const std::string& player, const Redemption& r, std::int64_t now);

  std::optional<PlayerDump> inspect(const std::string& player);
  std::optional<std::string> find_player(const std::string& kind, const std::string& external_id);
  bool delete_player(const std::string& player);

  bool ping();

 private:
  // Runs a call on db_, with a database that is down or has no connection free answered as 503 unavailable.
  template <class F>
  auto guarded(F&& call);
  template <class F>
  auto transact(bool write, F&& fn) {
    return guarded([&] { return db_.transact(write, fn); });
  }

  // The cached top of the board, read and kept when missing or stale.
  std::shared_ptr<const BoardCache::Top> top_of(const std::string& statistic, std::int64_t period);

  Database& db_;
  const TitleConfig& title_;
  BoardCache boards_;
  TicketCache tickets_;
};

}  // namespace golf::backend
