#include "board_index.hpp"

#include <random>

namespace golf::backend {
namespace {

const std::string kLevelList = "WITH RECURSIVE lv(l) AS (SELECT 0 UNION ALL SELECT l + 1 FROM lv WHERE l < " +
                               std::to_string(BoardIndex::kLevels - 1) + ") ";

// One index range per level: the siblings above the value's own bucket under the same parent bucket.
std::string count_above_sql() {
  std::string sql = "SELECT COALESCE(SUM(n), 0) FROM (";
  for (int l = 0; l < BoardIndex::kLevels; ++l) {
    std::string shift = std::to_string(4 * l);
    // The top level has no parent: every bucket above counts (v >> 60 lies in -8..7).
    std::string upper = l == BoardIndex::kLevels - 1 ? "7" : "(($3 >> " + std::to_string(4 * l + 4) + ") << 4) + 15";
    if (l > 0) sql += " UNION ALL ";
    sql += "SELECT n FROM board_counts WHERE name = $1 AND period = $2 AND level = " + std::to_string(l) +
           " AND bucket > ($3 >> " + shift + ") AND bucket <= " + upper;
  }
  return sql + ") t";
}

int random_shard() {
  thread_local std::minstd_rand rng(std::random_device{}());
  return static_cast<int>(rng() % BoardIndex::kShards);
}

}  // namespace

void BoardIndex::move(Connection& c, const std::string& statistic, std::int64_t period,
                      std::optional<std::int64_t> before, std::optional<std::int64_t> after) {
  if (before == after) return;
  // Only the levels where the buckets differ change. Rows go in (level, bucket) order, so that concurrent writers
  // lock them in one order and cannot deadlock.
  static const std::string sql =
      kLevelList +
      ", p(b, a) AS (SELECT CAST($3 AS BIGINT), CAST($4 AS BIGINT)),"
      " ch(level, bucket, d) AS ("
      " SELECT l, a >> (4 * l), 1 FROM lv, p WHERE a IS NOT NULL AND (b IS NULL OR (b >> (4 * l)) <> (a >> (4 * l)))"
      " UNION ALL"
      " SELECT l, b >> (4 * l), -1 FROM lv, p WHERE b IS NOT NULL AND (a IS NULL OR (b >> (4 * l)) <> (a >> (4 * l))))"
      " INSERT INTO board_counts (name, period, level, bucket, shard, n)"
      " SELECT $1, $2, level, bucket, $5, d FROM ch WHERE true ORDER BY level, bucket"
      " ON CONFLICT (name, period, level, bucket, shard) DO UPDATE SET n = board_counts.n + excluded.n";
  auto value = [](std::optional<std::int64_t> v) { return v ? SqlValue(*v) : SqlValue(nullptr); };
  c.query(sql, {statistic, period, value(before), value(after), std::int64_t{random_shard()}});
}

std::int64_t BoardIndex::count_above(Connection& c, const std::string& statistic, std::int64_t period,
                                     std::int64_t value) {
  static const std::string sql = count_above_sql();
  return c.query(sql, {statistic, period, value}).at(0).integer(0);
}

const std::string& BoardIndex::recount_sql() {
  static const std::string sql =
      kLevelList +
      "INSERT INTO board_counts (name, period, level, bucket, shard, n)"
      " SELECT s.name, s.period, lv.l, s.value >> (4 * lv.l), 0, COUNT(*) FROM statistics s CROSS JOIN lv"
      " GROUP BY s.name, s.period, lv.l, s.value >> (4 * lv.l)";
  return sql;
}

void BoardIndex::rebuild(Connection& c) {
  c.execute("DELETE FROM board_counts");
  c.execute(recount_sql());
}

}  // namespace golf::backend
