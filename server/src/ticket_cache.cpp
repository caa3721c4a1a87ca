/*
 * Two maps under one mutex: tickets_ answers by hash, and by_player_ lists the hashes
 * forget_player() has to erase. A caller takes stamp() before its database query and passes it to
 * put(), which keeps the answer only if forgets_ has not moved since.
 */
#include "ticket_cache.hpp"

namespace golf::backend {

std::uint64_t TicketCache::stamp() const {
  std::lock_guard lock(mutex_);
  return forgets_;
}

std::optional<std::string> TicketCache::get(const std::string& hash, std::int64_t unix_now,
                                            Clock::time_point now) const {
  std::lock_guard lock(mutex_);
  auto it = tickets_.find(hash);
  // Trust runs on the steady clock and expiry on unix seconds; a stale entry is skipped here, not
  // erased.
  if (it == tickets_.end() || it->second.trusted_until <= now || it->second.expires_at <= unix_now) return std::nullopt;
  return it->second.player;
}

void TicketCache::put(const std::string& hash, const std::string& player, std::int64_t expires_at, std::uint64_t stamp,
                      Clock::time_point now) {
  if (lifetime_.count() <= 0) return;
  std::lock_guard lock(mutex_);
  if (stamp != forgets_) return;  // the player may have been forgotten while the database answered
  if (tickets_.size() >= kMaxTickets && !tickets_.count(hash)) {
    tickets_.clear();
    by_player_.clear();
  }
  auto [it, added] = tickets_.insert_or_assign(hash, Entry{player, expires_at, now + lifetime_});
  // Only a new hash is listed, so renewing a ticket does not list it twice.
  if (added) by_player_[player].push_back(it->first);
}

void TicketCache::forget_player(const std::string& player) {
  std::lock_guard lock(mutex_);
  // Counted even when nothing is cached for the player, as an answer may still be on its way to
  // put().
  ++forgets_;
  auto it = by_player_.find(player);
  if (it == by_player_.end()) return;
  for (const std::string& hash : it->second) tickets_.erase(hash);
  by_player_.erase(it);
}

std::size_t TicketCache::size() const {
  std::lock_guard lock(mutex_);
  return tickets_.size();
}

}  // namespace golf::backend
