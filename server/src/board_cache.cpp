#include "board_cache.hpp"

#include <algorithm>

namespace golf::backend {

std::uint64_t BoardCache::stamp(const std::string& statistic) const {
  std::lock_guard lock(mutex_);
  auto it = writes_.find(statistic);
  return it == writes_.end() ? 0 : it->second;
}

std::optional<std::vector<LeaderboardEntry>> BoardCache::get(const std::string& statistic, std::int64_t period,
                                                             std::int64_t start, std::int64_t count) const {
  if (start + count > kTop) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto it = boards_.find({statistic, period});
  if (it == boards_.end() || it->second.expires <= Clock::now()) return std::nullopt;
  const auto& top = it->second.top;
  auto first = std::min<std::size_t>(top.size(), static_cast<std::size_t>(start));
  auto last = std::min<std::size_t>(top.size(), static_cast<std::size_t>(start + count));
  return std::vector<LeaderboardEntry>(top.begin() + first, top.begin() + last);
}

void BoardCache::put(const std::string& statistic, std::int64_t period, std::vector<LeaderboardEntry> top,
                     std::uint64_t stamp) {
  if (lifetime_.count() <= 0) return;
  auto now = Clock::now();
  std::lock_guard lock(mutex_);
  auto written = writes_.find(statistic);
  if ((written == writes_.end() ? 0 : written->second) != stamp) return;  // a write committed while we read
  if (boards_.size() >= kMaxBoards && !boards_.count({statistic, period})) {
    std::erase_if(boards_, [&](const auto& b) { return b.second.expires <= now; });
    if (boards_.size() >= kMaxBoards) return;  // many old periods read at once: serve them uncached
  }
  boards_[{statistic, period}] = Board{now + lifetime_, std::move(top)};
}

void BoardCache::forget(const std::string& statistic) {
  std::lock_guard lock(mutex_);
  ++writes_[statistic];
  std::erase_if(boards_, [&](const auto& b) { return b.first.first == statistic; });
}

}  // namespace golf::backend
