#include <libpq-fe.h>

#include <unordered_map>

#include "db.hpp"

namespace golf::backend {
namespace {

constexpr Oid kInt8Oid = 20;
constexpr Oid kTextOid = 25;

bool valid_schema_name(const std::string& s) {
  if (s.empty() || s.size() > 63) return false;
  for (char c : s) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return !(s[0] >= '0' && s[0] <= '9');
}

class PgResult {
 public:
  explicit PgResult(PGresult* r) : r_(r) {}
  ~PgResult() { PQclear(r_); }
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;
  PGresult* get() const { return r_; }

 private:
  PGresult* r_;
};

class PgConnection final : public Connection {
 public:
  PgConnection(const std::string& conninfo, const std::string& schema) : schema_(schema) {
    // The URL's own connect_timeout, if any, overrides this one: a dead host must not hold a request for long.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"5", conninfo.c_str(), nullptr};
    conn_ = PQconnectdbParams(keys, values, 1);
    if (PQstatus(conn_) != CONNECTION_OK) {
      std::string msg = PQerrorMessage(conn_);
      PQfinish(conn_);
      // The message names host and database, never the password.
      throw DbError("cannot connect to PostgreSQL: " + msg, DbFault::disconnected);
    }
    // Notices ("already exists, skipping") are not errors; they stay out of the structured log.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    if (!schema_.empty()) {
      if (!valid_schema_name(schema_)) {
        PQfinish(conn_);
        throw DbError("schema name must be lower-case letters, digits and _");
      }
      try {
        execute("SET search_path TO " + schema_);
      } catch (...) {
        PQfinish(conn_);
        throw;
      }
    }
  }

  ~PgConnection() override { PQfinish(conn_); }

  std::vector<Row> query(const std::string& sql, std::span<const SqlValue> params) override {
    const std::string& name = prepared(sql, params);
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
        texts[i] = std::to_string(*n);
        values[i] = texts[i].c_str();
      } else if (const auto* s = std::get_if<std::string>(&params[i])) {
        values[i] = s->c_str();
      }
    }
    PgResult res(
        PQexecPrepared(conn_, name.c_str(), static_cast<int>(params.size()), values.data(), nullptr, nullptr, 0));
    check(res.get(), sql);
    std::vector<Row> rows;
    int n = PQntuples(res.get());
    int m = PQnfields(res.get());
    rows.reserve(n);
    for (int r = 0; r < n; ++r) {
      Row row;
      row.cols.reserve(m);
      for (int c = 0; c < m; ++c) {
        if (PQgetisnull(res.get(), r, c)) {
          row.cols.emplace_back(std::nullopt);
        } else {
          row.cols.emplace_back(std::string(PQgetvalue(res.get(), r, c), PQgetlength(res.get(), r, c)));
        }
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  void execute(const std::string& sql) override {
    PgResult res(PQexec(conn_, sql.c_str()));
    check(res.get(), sql);
  }

  // A read sees one snapshot throughout, so that a position from the counted index and the entries read next to it
  // agree even while scores change.
  void begin(bool write) override { execute(write ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"); }

  void lock_for_migration() override {
    // Several instances may start at once against one database: one migrates, the others wait and find it done.
    execute("SELECT pg_advisory_xact_lock(7411269)");
    if (!schema_.empty()) execute("CREATE SCHEMA IF NOT EXISTS " + schema_);
  }

  bool healthy() override { return PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) == PQTRANS_IDLE; }

 private:
  const std::string& prepared(const std::string& sql, std::span<const SqlValue> params) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    std::string name = "s" + std::to_string(statements_.size());
    std::vector<Oid> types(params.size(), 0);
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (std::holds_alternative<std::int64_t>(params[i]))
        types[i] = kInt8Oid;
      else if (std::holds_alternative<std::string>(params[i]))
        types[i] = kTextOid;
    }
    PgResult res(PQprepare(conn_, name.c_str(), sql.c_str(), static_cast<int>(params.size()), types.data()));
    check(res.get(), sql);
    return statements_.emplace(sql, std::move(name)).first->second;
  }

  void check(PGresult* res, const std::string& sql) {
    ExecStatusType st = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return;
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    std::string code = state ? state : "";
    throw DbError("PostgreSQL " + code + ": " + PQerrorMessage(conn_) + " in: " + sql.substr(0, 80), fault(code));
  }

  DbFault fault(const std::string& code) const {
    // 40001 serialization failure, 40P01 deadlock, 55P03 lock not available.
    if (code == "40001" || code == "40P01" || code == "55P03") return DbFault::conflict;
    // Class 08 connection exceptions; 57P01-57P03 the server shutting down or starting up.
    if (PQstatus(conn_) == CONNECTION_BAD || code.starts_with("08") || code == "57P01" || code == "57P02" ||
        code == "57P03")
      return DbFault::disconnected;
    return DbFault::error;
  }

  PGconn* conn_ = nullptr;
  std::string schema_;
  std::unordered_map<std::string, std::string> statements_;
};

}  // namespace

std::unique_ptr<Connection> open_postgres(const std::string& conninfo, const std::string& schema) {
  return std::make_unique<PgConnection>(conninfo, schema);
}

}  // namespace golf::backend
