/*
 * Converts result columns to typed values, opens the engine named by the database URL and brings
 * the schema up to date. The constructor hands the pool a connection factory and tries it once.
 * migrate applies the missing versions in one write transaction under a lock and records each in
 * schema_migrations, so it can be called at every start. Lease::rollback serves the retry loop in
 * Database::run, which calls it before trying again or passing the error on.
 */
#include "db.hpp"

#include "board_index.hpp"

#include <charconv>
#include <ctime>
#include <vector>

namespace golf::backend {

// For columns that may be NULL, use null() or opt_text() instead. The error has the default fault,
// so run does not retry it.
const std::string& Row::text(std::size_t i) const {
  const auto& c = cols.at(i);
  if (!c) throw DbError("unexpected NULL in column " + std::to_string(i));
  return *c;
}

std::int64_t Row::integer(std::size_t i) const {
  const std::string& s = text(i);
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be a number: "12x" stops before its end, while empty text and values
  // beyond 64 bits set ec.
  if (ec != std::errc() || end != s.data() + s.size()) throw DbError("not an integer: " + s);
  return v;
}

namespace {

// Versioned schema. A migration is never edited once released: changes go into a new, higher version.
struct Migration {
  // Must be above every earlier version, and the list must stay in ascending order, because
  // migrate compares only with the highest version recorded.
  std::int64_t version;
  // Run in order without parameters, so a table comes before its indexes and before the tables
  // that reference it.
  std::vector<std::string> statements;
};

// Built on the first call, not during static initialisation, so recount_sql() is not called before
// main through this list.
const std::vector<Migration>& migrations() {
  static const std::vector<Migration> list = {
      {1,
       {
           "CREATE TABLE players ("
           " id TEXT PRIMARY KEY,"
           " created_at BIGINT NOT NULL,"
           " display_name TEXT,"
           " avatar_url TEXT,"
           " country_code TEXT,"
           " continent_code TEXT)",
           "CREATE TABLE identities ("
           " kind TEXT NOT NULL,"
           " external_id TEXT NOT NULL,"
           " player_id TEXT NOT NULL REFERENCES players(id) DEFERRABLE INITIALLY DEFERRED,"
           " device_os TEXT,"
           " device_model TEXT,"
           " created_at BIGINT NOT NULL,"
           " PRIMARY KEY (kind, external_id))",
           "CREATE INDEX identities_player ON identities(player_id)",
           // created_at in microseconds: it orders a player's tickets to retire the oldest.
           "CREATE TABLE tickets ("
           " hash TEXT PRIMARY KEY,"
           " player_id TEXT NOT NULL REFERENCES players(id),"
           " created_at BIGINT NOT NULL,"
           " expires_at BIGINT NOT NULL)",
           "CREATE INDEX tickets_player ON tickets(player_id)",
           "CREATE TABLE user_data ("
           " player_id TEXT NOT NULL REFERENCES players(id),"
           " key TEXT NOT NULL,"
           " value TEXT NOT NULL,"
           " permission TEXT NOT NULL,"
           " updated_at BIGINT NOT NULL,"
           " PRIMARY KEY (player_id, key))",
           "CREATE TABLE balances ("
           " player_id TEXT NOT NULL REFERENCES players(id),"
           " code TEXT NOT NULL,"
           " amount BIGINT NOT NULL,"
           " PRIMARY KEY (player_id, code))",
           // One row per player, statistic and period: a new period starts from nothing and old ones stay.
           "CREATE TABLE statistics ("
           " player_id TEXT NOT NULL REFERENCES players(id),"
           " name TEXT NOT NULL,"
           " period BIGINT NOT NULL,"
           " value BIGINT NOT NULL,"
           " updated_at BIGINT NOT NULL,"
           " PRIMARY KEY (player_id, name, period))",
           "CREATE INDEX statistics_board ON statistics(name, period, value DESC, player_id)",
           // Kept after a player is deleted, so that a purchase stays redeemed.
           "CREATE TABLE receipts ("
           " store TEXT NOT NULL,"
           " token TEXT NOT NULL,"
           " player_id TEXT NOT NULL,"
           " product_id TEXT NOT NULL,"
           " currency_code TEXT NOT NULL,"
           " purchase_price BIGINT NOT NULL,"
           " created_at BIGINT NOT NULL,"
           " PRIMARY KEY (store, token))",
       }},
      // The counted index of the leaderboards (BoardIndex), filled from the statistics already there.
      {2,
       {
           "CREATE TABLE board_counts ("
           " name TEXT NOT NULL,"
           " period BIGINT NOT NULL,"
           " level BIGINT NOT NULL,"
           " bucket BIGINT NOT NULL,"
           " shard BIGINT NOT NULL,"
           " n BIGINT NOT NULL,"
           " PRIMARY KEY (name, period, level, bucket, shard))",
           BoardIndex::recount_sql(),
       }},
  };
  return list;
}

// The prefix is matched case-sensitively, and any other URL is refused before a connection is
// tried.
std::string url_kind(const std::string& url) {
  if (url.starts_with("sqlite:")) return "sqlite";
  if (url.starts_with("postgresql://") || url.starts_with("postgres://")) return "postgresql";
  throw std::invalid_argument("database URL must start with sqlite: or postgresql://");
}

}  // namespace

// kind_ is declared before pool_, so a bad URL throws before the pool is built.
Database::Database(DbSettings settings, ConnectionPool::Factory connect)
    : kind_(url_kind(settings.url)), pool_(std::move(connect), settings.pool_size, settings.acquire_timeout) {
  pool_.release(pool_.acquire());  // fail at start, not at the first request, when the database is unreachable
}

// The factory outlives this call inside the pool, so it captures copies of the settings it needs.
Database::Database(DbSettings settings)
    : Database(settings, [url = settings.url, schema = settings.schema, kind = url_kind(settings.url)] {
        // Drops the seven characters of "sqlite:", so "sqlite:/data/g.db" opens "/data/g.db".
        // PostgreSQL gets the URL whole.
        return kind == "sqlite" ? open_sqlite(url.substr(7)) : open_postgres(url, schema);
      }) {}

void Database::Lease::rollback() {
  try {
    conn_->execute("ROLLBACK");
  } catch (const DbError&) {
    // The lease's destructor then gives the pool an empty pointer instead of a connection with a
    // transaction still open.
    conn_.reset();  // a connection that cannot roll back is not reused
  }
}

void Database::migrate() {
  // Both engines can roll back table creation, so a failing statement undoes all versions applied
  // in this call and a retry starts afresh.
  transact(true, [](Connection& c) {
    // Taken before the version is read; otherwise two processes starting together could both see
    // the old version and both create the tables.
    c.lock_for_migration();
    c.execute("CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY, applied_at BIGINT NOT NULL)");
    std::int64_t current = 0;
    // MAX over an empty table is NULL, which COALESCE turns into 0, so a new database gets every
    // version from 1 up.
    for (const Row& r : c.query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations", {})) current = r.integer(0);
    for (const Migration& m : migrations()) {
      // With 1 recorded, version 1 is skipped and version 2 runs.
      if (m.version <= current) continue;
      for (const std::string& sql : m.statements) c.execute(sql);
      // Written in the same transaction as the statements, so a version is recorded exactly when
      // its changes are committed.
      c.query("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)",
              {m.version, static_cast<std::int64_t>(std::time(nullptr))});
    }
  });
}

}  // namespace golf::backend
