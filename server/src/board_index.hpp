// A counted index beside each leaderboard, so that a position costs the same on a board of ten thousand players as
// on one of ten million. For every statistic and period it keeps, at 16 levels, how many entries have a value in
// each bucket value >> (4 * level): the entries above a value are the sum of at most 15 sibling buckets per level.
// Counts are split over a few shards picked at random per write, so concurrent score updates from any number of
// instances rarely wait on the same row; only the sum over shards means anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "connection.hpp"

namespace golf::backend {

class BoardIndex {
 public:
  static constexpr int kLevels = 16;  // 4 bits each: 64 bits of value
  static constexpr int kShards = 8;

  // Moves one entry from value `before` to `after` inside the caller's transaction; nullopt before adds a new entry,
  // nullopt after removes one.
  static void move(Connection& c, const std::string& statistic, std::int64_t period, std::optional<std::int64_t> before,
                   std::optional<std::int64_t> after);
  // How many entries of the board have a value greater than `value`.
  static std::int64_t count_above(Connection& c, const std::string& statistic, std::int64_t period, std::int64_t value);
  // Recounts every board from the statistics table, after loading statistics in bulk.
  static void rebuild(Connection& c);
  // The statement that fills an empty board_counts from the statistics table.
  static const std::string& recount_sql();
};

}  // namespace golf::backend
