// Database access shared by the SQLite and PostgreSQL back ends.
// The storage layer writes its SQL once, in the dialect both engines accept ($1-style parameters,
// INSERT ... ON CONFLICT, RETURNING); each engine only supplies connections that prepare, cache and run it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace golf::backend {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

struct Row {
  std::vector<std::optional<std::string>> cols;
  bool null(std::size_t i) const { return !cols.at(i).has_value(); }
  const std::string& text(std::size_t i) const;
  std::int64_t integer(std::size_t i) const;
  std::optional<std::string> opt_text(std::size_t i) const { return cols.at(i); }
};

class DbError : public std::runtime_error {
 public:
  DbError(const std::string& what, bool transient) : std::runtime_error(what), transient_(transient) {}
  // Lock contention or a serialization conflict: the whole transaction may be tried again.
  bool transient() const { return transient_; }

 private:
  bool transient_;
};

class Connection {
 public:
  virtual ~Connection() = default;
  // Runs one prepared statement (prepared once per connection, then reused) and returns its rows as text.
  virtual std::vector<Row> query(const std::string& sql, std::span<const SqlValue> params) = 0;
  // Runs parameterless control or schema SQL (transaction control, migrations).
  virtual void execute(const std::string& sql) = 0;
  virtual void begin(bool write) = 0;
  // Serialises schema migrations among processes sharing the database, inside the open transaction.
  virtual void lock_for_migration() = 0;
  // False when the connection is broken and must be replaced.
  virtual bool healthy() = 0;

  std::vector<Row> query(const std::string& sql, std::initializer_list<SqlValue> params) {
    return query(sql, std::span<const SqlValue>(params.begin(), params.size()));
  }
};

struct DbSettings {
  // "sqlite:PATH" or "postgresql://..." (also "postgres://...").
  std::string url;
  // PostgreSQL only: the schema holding the tables, created when missing.
  std::string schema;
  std::size_t pool_size = 8;
};

std::unique_ptr<Connection> open_sqlite(const std::string& path);
std::unique_ptr<Connection> open_postgres(const std::string& conninfo, const std::string& schema);

// A bounded pool of connections; every use of the database is one transaction through transact().
class Database {
 public:
  explicit Database(DbSettings settings);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& kind() const { return kind_; }

  // Runs fn inside BEGIN ... COMMIT; rolls back when fn throws. Transient conflicts are retried a few times,
  // so fn must not have effects outside the transaction.
  template <class F>
  auto transact(bool write, F&& fn) -> decltype(fn(std::declval<Connection&>())) {
    for (int attempt = 0;; ++attempt) {
      Lease lease(*this);
      try {
        lease->begin(write);
        if constexpr (std::is_void_v<decltype(fn(*lease))>) {
          fn(*lease);
          lease->execute("COMMIT");
          return;
        } else {
          auto result = fn(*lease);
          lease->execute("COMMIT");
          return result;
        }
      } catch (const DbError& e) {
        lease.rollback();
        if (!e.transient() || attempt >= 4) throw;
      } catch (...) {
        lease.rollback();
        throw;
      }
    }
  }

  // Applies the schema migrations that the database has not seen yet.
  void migrate();

 private:
  class Lease {
   public:
    explicit Lease(Database& db);
    ~Lease();
    Connection* operator->() { return conn_.get(); }
    Connection& operator*() { return *conn_; }
    void rollback();

   private:
    Database& db_;
    std::unique_ptr<Connection> conn_;
  };

  std::unique_ptr<Connection> acquire();
  void release(std::unique_ptr<Connection> conn);
  std::unique_ptr<Connection> connect();

  DbSettings settings_;
  std::string kind_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::size_t open_ = 0;
};

}  // namespace golf::backend
