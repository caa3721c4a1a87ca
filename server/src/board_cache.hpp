// The top of each leaderboard, kept for a moment. The top is what every player opens, and it changes slowly enough
// that a second's delay is not seen; a write through this instance drops the boards it touched at once, so a player
// sees their own new score. Writes through other instances show once the copy expires.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records.hpp"

namespace golf::backend {

class BoardCache {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::int64_t kTop = 100;  // entries kept per board: every page within them is served from it
  static constexpr std::size_t kMaxBoards = 512;

  // A lifetime of zero keeps nothing.
  explicit BoardCache(std::chrono::milliseconds lifetime) : lifetime_(lifetime) {}

  // Stamp taken before reading a board from the database; put() ignores a read that a write overtook.
  std::uint64_t stamp(const std::string& statistic) const;
  // Entries [start, start + count) of the board, when its top is held and fresh.
  std::optional<std::vector<LeaderboardEntry>> get(const std::string& statistic, std::int64_t period,
                                                   std::int64_t start, std::int64_t count) const;
  // Keeps the first kTop entries of the board (fewer when the board is shorter), read after stamp() gave `stamp`.
  void put(const std::string& statistic, std::int64_t period, std::vector<LeaderboardEntry> top, std::uint64_t stamp);
  // Drops every period of the statistic, after a write to it committed.
  void forget(const std::string& statistic);

 private:
  struct Board {
    Clock::time_point expires;
    std::vector<LeaderboardEntry> top;
  };
  std::chrono::milliseconds lifetime_;
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::int64_t>, Board> boards_;
  std::map<std::string, std::uint64_t> writes_;  // per statistic, bumped by forget()
};

}  // namespace golf::backend
