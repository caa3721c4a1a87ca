// Session tickets this instance found valid a moment ago. Every authenticated request checks its ticket; trusting
// a recent answer for `lifetime` saves the database round trip on most of them. A ticket is never served past its
// own expiry; a sign-in or deletion through this instance drops the player's tickets at once; what happens through
// another instance (another sign-in ending old tickets, an admin deletion) is seen within `lifetime`.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace golf::backend {

class TicketCache {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMaxTickets = 65536;  // full: everything is dropped and refilled from the database

  // A lifetime of zero keeps nothing.
  explicit TicketCache(std::chrono::milliseconds lifetime) : lifetime_(lifetime) {}

  // Stamp taken before asking the database; put() ignores an answer that a forget_player() overtook.
  std::uint64_t stamp() const;
  // The ticket's player, when it was found valid within the lifetime and has not expired by `unix_now`.
  std::optional<std::string> get(const std::string& hash, std::int64_t unix_now, Clock::time_point now) const;
  // Keeps a ticket the database found valid until `expires_at` (unix seconds).
  void put(const std::string& hash, const std::string& player, std::int64_t expires_at, std::uint64_t stamp,
           Clock::time_point now);
  // Drops every ticket of the player: after a sign-in ended some, or the player was deleted.
  void forget_player(const std::string& player);
  std::size_t size() const;

 private:
  struct Entry {
    std::string player;
    std::int64_t expires_at;  // unix seconds, the ticket's own
    Clock::time_point trusted_until;
  };
  std::chrono::milliseconds lifetime_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> tickets_;
  std::unordered_map<std::string, std::vector<std::string>> by_player_;
  std::uint64_t forgets_ = 0;
};

}  // namespace golf::backend
