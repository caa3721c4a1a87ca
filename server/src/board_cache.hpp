// The top of each leaderboard, kept for a moment. The top is what every player opens, and it changes slowly enough
// that a second's delay is not seen; a write through this instance drops the boards it touched at once, so a player
// sees their own new score. Writes through other instances show once the copy expires. Each entry is kept also as
// its wire text, so a page of the top is sent without building JSON.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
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

  struct Top {
    std::vector<LeaderboardEntry> entries;  // the first kTop of the board, fewer when it is shorter
    std::vector<std::string> wire;          // entry_json() of each
  };

  // A lifetime of zero keeps nothing.
  explicit BoardCache(std::chrono::milliseconds lifetime) : lifetime_(lifetime) {}

  // Stamp taken before reading a board from the database; put() ignores a read that a write overtook.
  std::uint64_t stamp(const std::string& statistic) const;
  // The held top of the board, when fresh; null otherwise.
  std::shared_ptr<const Top> get(const std::string& statistic, std::int64_t period) const;
  // Serialises and, unless a write overtook the read that gave `stamp`, keeps the first kTop entries of a board.
  std::shared_ptr<const Top> put(const std::string& statistic, std::int64_t period, std::vector<LeaderboardEntry> top,
                                 std::uint64_t stamp);
  // Drops every period of the statistic, after a write to it committed.
  void forget(const std::string& statistic);

 private:
  struct Board {
    Clock::time_point expires;
    std::shared_ptr<const Top> top;
  };
  std::chrono::milliseconds lifetime_;
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::int64_t>, Board> boards_;
  std::map<std::string, std::uint64_t> writes_;  // per statistic, bumped by forget()
};

}  // namespace golf::backend
