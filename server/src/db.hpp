// Database access shared by the SQLite and PostgreSQL back ends: a pool of connections, transactions with retry,
// and the versioned schema.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "connection.hpp"
#include "pool.hpp"

namespace golf::backend {

struct DbSettings {
  // "sqlite:PATH" or "postgresql://..." (also "postgres://...").
  std::string url;
  // PostgreSQL only: the schema holding the tables, created when missing.
  std::string schema;
  std::size_t pool_size = 8;
  // How long a request waits for a free connection before it is refused as unavailable.
  std::chrono::milliseconds acquire_timeout{2000};
};

std::unique_ptr<Connection> open_sqlite(const std::string& path);
std::unique_ptr<Connection> open_postgres(const std::string& conninfo, const std::string& schema);

// Every use of the database is one transaction through transact(), or one read through read_alone().
class Database {
 public:
  explicit Database(DbSettings settings);
  // Connections come from `connect` instead of the URL's engine (the URL still names the kind).
  Database(DbSettings settings, ConnectionPool::Factory connect);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& kind() const { return kind_; }

  // Runs fn inside BEGIN ... COMMIT; rolls back when fn throws. Conflicts are retried a few times, and a connection
  // found broken before COMMIT (a restarted database) is replaced and the transaction run once more, so fn must not
  // have effects outside the transaction. A break during COMMIT is not retried: the outcome is unknown.
  template <class F>
  auto transact(bool write, F&& fn) -> decltype(fn(std::declval<Connection&>())) {
    return run(true, write, fn);
  }

  // One read-only statement on its own: it sees one snapshot without BEGIN and COMMIT, so it costs one round trip
  // instead of three. Retried as transact() retries.
  std::vector<Row> read_alone(const std::string& sql, std::initializer_list<SqlValue> params) {
    std::vector<SqlValue> values(params);
    auto one = [&](Connection& c) { return c.query(sql, values); };
    return run(false, false, one);
  }

  // Applies the schema migrations that the database has not seen yet.
  void migrate();

 private:
  // The retry loop of transact() and read_alone(); `wrapped` runs fn between BEGIN and COMMIT.
  template <class F>
  auto run(bool wrapped, bool write, F& fn) -> decltype(fn(std::declval<Connection&>())) {
    int conflicts = 0;
    bool reconnected = false;
    for (;;) {
      Lease lease(pool_);
      bool committing = false;
      try {
        if (wrapped) lease->begin(write);
        if constexpr (std::is_void_v<decltype(fn(*lease))>) {
          fn(*lease);
          committing = wrapped;
          if (wrapped) lease->execute("COMMIT");
          return;
        } else {
          auto result = fn(*lease);
          committing = wrapped;
          if (wrapped) lease->execute("COMMIT");
          return result;
        }
      } catch (const DbError& e) {
        if (wrapped) lease.rollback();
        if (e.fault() == DbFault::conflict && ++conflicts <= 4) continue;
        if (e.fault() == DbFault::disconnected) {
          pool_.drop_idle();  // opened before the break as well: stale too
          if (committing) throw DbError(std::string("connection lost during COMMIT: ") + e.what());
          if (!reconnected) {
            reconnected = true;
            continue;
          }
        }
        throw;
      } catch (...) {
        if (wrapped) lease.rollback();
        throw;
      }
    }
  }

  // One connection taken from the pool for one transaction, given back (or dropped when broken) at the end.
  class Lease {
   public:
    explicit Lease(ConnectionPool& pool) : pool_(pool), conn_(pool.acquire()) {}
    ~Lease() { pool_.release(std::move(conn_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection* operator->() { return conn_.get(); }
    Connection& operator*() { return *conn_; }
    void rollback();

   private:
    ConnectionPool& pool_;
    std::unique_ptr<Connection> conn_;
  };

  std::string kind_;
  ConnectionPool pool_;
};

}  // namespace golf::backend
