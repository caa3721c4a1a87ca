#include <sqlite3.h>

#include <unordered_map>

#include "db.hpp"

namespace golf::backend {
namespace {

class SqliteConnection final : public Connection {
 public:
  explicit SqliteConnection(const std::string& path) {
    // NOMUTEX turns off SQLite's own locking of the handle, so two threads must not use this
    // connection at once.
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      // The message is copied before the close because it belongs to the handle, which SQLite
      // usually supplies even when opening fails.
      std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw DbError("cannot open SQLite database " + path + ": " + msg);
    }
    sqlite3_busy_timeout(db_, 10000);
    // WAL lets readers run beside the one writer; FULL syncs every commit, so an acknowledged write survives
    // a crash of the process and of the machine.
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=FULL");
    execute("PRAGMA foreign_keys=ON");
  }

  ~SqliteConnection() override {
    // Statements go first: sqlite3_close refuses with SQLITE_BUSY while any remain unfinalized.
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }

  std::vector<Row> query(const std::string& sql, std::span<const SqlValue> params) override {
    sqlite3_stmt* stmt = prepared(sql);
    // Binding to a statement that is still mid-run is an error, and a reset alone keeps the old
    // values, so both calls are needed before reuse.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (std::size_t i = 0; i < params.size(); ++i) {
      std::string name = "$" + std::to_string(i + 1);
      int index = sqlite3_bind_parameter_index(stmt, name.c_str());
      // Parameters are found by name, so params[0] fills $1 wherever it stands in the SQL; a value
      // whose name the SQL lacks is skipped.
      if (index == 0) continue;
      int rc = std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
              return sqlite3_bind_null(stmt, index);
            else if constexpr (std::is_same_v<T, std::int64_t>)
              return sqlite3_bind_int64(stmt, index, v);
            else
              return sqlite3_bind_text(stmt, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
          },
          params[i]);
      check(rc, sql);
    }
    std::vector<Row> rows;
    for (;;) {
      int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        // Ends the failed run so the cached statement does not stay active after the throw.
        sqlite3_reset(stmt);
        check(rc, sql);
      }
      Row row;
      int n = sqlite3_column_count(stmt);
      row.cols.reserve(n);
      for (int c = 0; c < n; ++c) {
        const unsigned char* text = sqlite3_column_text(stmt, c);
        if (text == nullptr) {
          row.cols.emplace_back(std::nullopt);
        } else {
          // sqlite3_column_bytes comes after sqlite3_column_text, which may convert the value, and
          // its length keeps embedded zero bytes.
          row.cols.emplace_back(std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, c)));
        }
      }
      rows.push_back(std::move(row));
    }
    sqlite3_reset(stmt);
    return rows;
  }

  void execute(const std::string& sql) override {
    check(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), sql);
  }

  // IMMEDIATE takes the write lock up front: two deferred writers would deadlock on the upgrade.
  void begin(bool write) override { execute(write ? "BEGIN IMMEDIATE" : "BEGIN"); }

  void lock_for_migration() override {}  // BEGIN IMMEDIATE already excludes other writers

  // Autocommit is off between BEGIN and its COMMIT or ROLLBACK, so an open transaction makes this
  // false.
  bool healthy() override { return sqlite3_get_autocommit(db_) != 0; }

 private:
  sqlite3_stmt* prepared(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    // A failed prepare throws before the insert, so only usable statements are cached; the map
    // owns them until destruction.
    check(sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr),
          sql);
    statements_.emplace(sql, stmt);
    return stmt;
  }

  void check(int rc, const std::string& sql) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    // The low byte holds the primary code: extended code 517 gives 5, SQLITE_BUSY, and so counts
    // as a conflict.
    int primary = rc & 0xff;
    bool conflict = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    throw DbError(std::string("SQLite: ") + sqlite3_errmsg(db_) + " in: " + sql.substr(0, 80),
                  conflict ? DbFault::conflict : DbFault::error);
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<Connection> open_sqlite(const std::string& path) { return std::make_unique<SqliteConnection>(path); }

}  // namespace golf::backend
