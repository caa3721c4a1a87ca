/*
 * Holds finished top lists under one mutex, with a write counter for each statistic. A reader that
 * misses in get() takes stamp(), queries the database and hands rows and stamp to put(). Callers
 * share ownership of a list, so it stays usable after the map drops it.
 */
#include "board_cache.hpp"

#include "board_json.hpp"

namespace golf::backend {

std::uint64_t BoardCache::stamp(const std::string& statistic) const {
  std::lock_guard lock(mutex_);
  auto it = writes_.find(statistic);
  return it == writes_.end() ? 0 : it->second;
}

std::shared_ptr<const BoardCache::Top> BoardCache::get(const std::string& statistic, std::int64_t period) const {
  std::lock_guard lock(mutex_);
  auto it = boards_.find({statistic, period});
  // An expired board only counts as a miss here; it stays in the map until put() replaces or
  // sweeps it or forget() drops it.
  if (it == boards_.end() || it->second.expires <= Clock::now()) return nullptr;
  return it->second.top;
}

std::shared_ptr<const BoardCache::Top> BoardCache::put(const std::string& statistic, std::int64_t period,
                                                       std::vector<LeaderboardEntry> entries, std::uint64_t stamp) {
  // Serialising comes before the lock, so other readers don't wait for it.
  auto top = std::make_shared<Top>();
  top->wire.reserve(entries.size());
  for (const LeaderboardEntry& e : entries) top->wire.push_back(entry_json(e));
  top->entries = std::move(entries);
  if (lifetime_.count() <= 0) return top;
  auto now = Clock::now();
  std::lock_guard lock(mutex_);
  auto written = writes_.find(statistic);
  if ((written == writes_.end() ? 0 : written->second) != stamp) return top;  // a write committed while we read
  // Replacing a board already held doesn't grow the map, so the limit concerns new keys only.
  if (boards_.size() >= kMaxBoards && !boards_.count({statistic, period})) {
    std::erase_if(boards_, [&](const auto& b) { return b.second.expires <= now; });
    if (boards_.size() >= kMaxBoards) return top;  // many old periods read at once: serve them uncached
  }
  boards_[{statistic, period}] = Board{now + lifetime_, top};
  return top;
}

void BoardCache::forget(const std::string& statistic) {
  std::lock_guard lock(mutex_);
  // Counts even when no board is held, since a read may be under way: its stamp of 0 then no
  // longer matches 1.
  ++writes_[statistic];
  std::erase_if(boards_, [&](const auto& b) { return b.first.first == statistic; });
}

}  // namespace golf::backend
