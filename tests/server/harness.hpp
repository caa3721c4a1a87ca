// Test harness: the real golf-backend binary on a free loopback port, with keys and a title file made per test.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "crypto.hpp"

namespace golf::backend::test {

using nlohmann::json;

enum class Engine { sqlite, postgres };
std::string engine_name(const testing::TestParamInfo<Engine>& info);

// A temporary folder removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Key pairs made at run time: the Apple identity key and the store's receipt-signing key.
struct Keys {
  Key apple = generate_rsa_key(2048);
  Key store = generate_rsa_key(2048);
  static const Keys& shared();  // generated once per test process
};

// A title file like the development one, pointing at the test keys; `patch` is merged over it.
std::filesystem::path write_title(const std::filesystem::path& dir, const json& patch = json::object());

// Where a test's data lives: a fresh SQLite file, or a fresh schema in the CI PostgreSQL database.
struct DatabaseTarget {
  std::string url;
  std::string schema;
  std::vector<std::string> args() const;
};
// nullopt when PostgreSQL is asked for but GOLF_TEST_PG_URL is not set.
std::optional<DatabaseTarget> database_for(Engine engine, const std::filesystem::path& dir);

struct Response {
  int status = 0;  // 0: no answer (connection refused or reset)
  json body;
};

// One request and the error it must get.
struct RouteCase {
  const char* path;
  json body;
  int status;
  const char* code;
};

// Checks an error answer: its status, its `error` code and a message for people.
void expect_error(const Response& r, int status, const std::string& code, const std::string& context);

class Client {
 public:
  explicit Client(int port);
  Response post(const std::string& path, const json& body, const std::string& ticket = "");
  Response post_raw(const std::string& path, const std::string& body, const std::string& ticket = "");
  Response get(const std::string& path, const std::string& ticket = "");

 private:
  httplib::Client http_;
};

class ServerProcess {
 public:
  // `extra` is appended to the serve command line (short deadlines, a small connection cap).
  ServerProcess(const std::filesystem::path& title, const DatabaseTarget& db, const std::filesystem::path& dir,
                const std::vector<std::string>& extra = {});
  ~ServerProcess();
  ServerProcess(ServerProcess&& other) noexcept : pid_(other.pid_), port_(other.port_) { other.pid_ = -1; }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  // SIGTERM, then the exit status.
  int stop();
  void kill_hard();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// Runs a program to its end; returns exit status and standard output (standard error goes to dir/command.err).
std::pair<int, std::string> run_command(const std::vector<std::string>& args, const std::filesystem::path& dir);

// Runs `golf-backend admin ...`; returns exit status and standard output.
std::pair<int, std::string> run_admin(const std::filesystem::path& title, const DatabaseTarget& db,
                                      const std::vector<std::string>& args);

// One signed-in player.
struct Player {
  std::string id;
  std::string ticket;
};
Player sign_in(Client& c, const std::string& device_id, bool create = true);

// Test-store receipts, signed as each store signs them.
json google_play_receipt(const json& purchase, const Key& key);
json app_store_receipt(const json& purchase, const Key& key);
// An Apple identity token signed with RS256 (or as `alg` says) by `key`.
std::string apple_token(const json& header, const json& claims, const Key& key);

std::int64_t now();

// A test run once per storage engine, with its own folder, title file and database.
class ServerTest : public testing::TestWithParam<Engine> {
 protected:
  void SetUp() override;
  // Merged over the default title before the first server starts.
  virtual json title_patch() const { return json::object(); }
  ServerProcess start_server(const std::vector<std::string>& extra = {}) const {
    return ServerProcess(title_, db_, dir_.path(), extra);
  }

  TempDir dir_;
  DatabaseTarget db_;
  std::filesystem::path title_;
};

// A ServerTest with one server started and a client connected to it.
class LiveServerTest : public ServerTest {
 protected:
  void SetUp() override;
  Client& c() { return *client_; }
  // A fresh signed-in player whose device id starts with `device`.
  Player player(const std::string& device) { return sign_in(c(), device + "-" + random_hex(4)); }

  std::optional<ServerProcess> server_;
  std::optional<Client> client_;
};

#define GOLF_INSTANTIATE_ENGINES(suite) \
  INSTANTIATE_TEST_SUITE_P(Engines, suite, testing::Values(Engine::sqlite, Engine::postgres), engine_name)

}  // namespace golf::backend::test
