// One database connection as both engines provide it, its rows and its errors.
// The storage layer writes its SQL once, in the dialect both engines accept ($1-style parameters,
// INSERT ... ON CONFLICT, RETURNING); each engine only supplies connections that prepare, cache and run it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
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

enum class DbFault {
  error,         // anything else: a bug or a refused statement
  conflict,      // lock contention or a serialization failure: the whole transaction may be tried again
  disconnected,  // the connection is gone (database restarted or unreachable): it must be replaced
  exhausted,     // no connection came free in time
};

class DbError : public std::runtime_error {
 public:
  explicit DbError(const std::string& what, DbFault fault = DbFault::error) : std::runtime_error(what), fault_(fault) {}
  DbFault fault() const { return fault_; }

 private:
  DbFault fault_;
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
  // False when the connection is broken or mid-transaction and must not be reused. Does no I/O.
  virtual bool healthy() = 0;

  std::vector<Row> query(const std::string& sql, std::initializer_list<SqlValue> params) {
    return query(sql, std::span<const SqlValue>(params.begin(), params.size()));
  }
};

}  // namespace golf::backend
