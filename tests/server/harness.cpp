/*
 * Runs the real server binary as a child process and talks to it over loopback HTTP. A fixture's
 * SetUp first chooses a database, then writes a title file and public keys into the test's
 * temporary folder; a server can be started only after that. The server process reports its port
 * through a file in that folder, and the client connects to that port. The signing helpers build
 * receipts and tokens, which verify when made with the process-wide key pairs whose public halves
 * the title names.
 */
#include <gtest/gtest.h>

#include "harness.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// posix_spawn takes the environment as an argument; passing this one lets the child inherit the
// test's variables.
extern char** environ;

namespace golf::backend::test {

// GoogleTest accepts only letters, digits and underscores in these suffixes, so the names carry no
// spaces or dashes.
std::string engine_name(const testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::sqlite ? "SQLite" : "PostgreSQL";
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "golf-backend-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and tmpl holds
  // the real name only after the call.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal here instead of throwing; an exception
  // leaving a destructor would end the test process.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

const Keys& Keys::shared() {
  static const Keys keys;
  return keys;
}

std::filesystem::path write_title(const std::filesystem::path& dir, const json& patch) {
  const Keys& keys = Keys::shared();
  // The unnamed stream is closed at the end of the statement, so the file is complete before a
  // server reads it.
  std::ofstream(dir / "apple.pub.pem") << public_key_pem(keys.apple);
  std::ofstream(dir / "store.pub.pem") << public_key_pem(keys.store);
  json statistics = json::array();
  for (int i = 1; i <= 8; ++i) statistics.push_back({{"name", "Level" + std::to_string(i)}, {"reset", "weekly"}});
  statistics.push_back({{"name", "Level50"}, {"reset", "never"}});
  for (int i = 100; i <= 107; ++i) statistics.push_back({{"name", "Level" + std::to_string(i)}, {"reset", "daily"}});
  json products = json::array();
  for (int i = 1; i <= 5; ++i) {
    products.push_back("com.ardo.cash" + std::to_string(i));
    products.push_back("com.ardo.gold" + std::to_string(i));
  }
  // The key files are named without a folder because they lie beside title.json. The extra braces
  // under keys make a list holding one object. Tests that check balances count from the initial
  // 1000 ST.
  json title = {
      {"title_id", "GOLFTEST"},
      {"currencies",
       {{{"code", "ST"}, {"initial", 1000}}, {{"code", "GB"}, {"initial", 10}}, {{"code", "GC"}}, {{"code", "GM"}}}},
      {"statistics", statistics},
      {"apple_sign_in",
       {{"issuer", "https://appleid.apple.com"},
        {"audience", "com.ardo.golf"},
        {"keys", {{{"kid", "test"}, {"public_key", "apple.pub.pem"}}}}}},
      {"receipts",
       {{"google_play", {{"package_name", "com.ardo.golf"}, {"public_key", "store.pub.pem"}}},
        {"app_store", {{"bundle_id", "com.ardo.golf"}, {"public_key", "store.pub.pem"}}},
        {"products", products}}},
      {"limits", {{"max_user_data_keys", 20}, {"max_body_bytes", 16384}}},
  };
  // A merge patch merges objects key by key, replaces arrays whole and removes keys set to null. A
  // patch of limits with only max_body_bytes keeps max_user_data_keys at 20, but a patch of
  // currencies must list every currency it wants.
  title.merge_patch(patch);
  auto path = dir / "title.json";
  std::ofstream(path) << title.dump(2);
  return path;
}

std::vector<std::string> DatabaseTarget::args() const {
  std::vector<std::string> a = {"--database", url};
  if (!schema.empty()) a.insert(a.end(), {"--schema", schema});
  return a;
}

std::optional<DatabaseTarget> database_for(Engine engine, const std::filesystem::path& dir) {
  // The file lies in the test's folder, so servers started later in the same test open the same
  // data and it is removed with the folder.
  if (engine == Engine::sqlite) return DatabaseTarget{"sqlite:" + (dir / "backend.sqlite").string(), ""};
  const char* url = std::getenv("GOLF_TEST_PG_URL");
  if (!url || !*url) return std::nullopt;
  return DatabaseTarget{url, "t_" + random_hex(8)};  // a schema of its own keeps parallel tests apart
}

void expect_error(const Response& r, int status, const std::string& code, const std::string& context) {
  EXPECT_EQ(r.status, status) << context << ": " << r.body.dump();
  // A missing answer has a null body, and value() throws on anything but an object, so the helper
  // must return here.
  ASSERT_TRUE(r.body.is_object()) << context;
  EXPECT_EQ(r.body.value("error", ""), code) << context << ": " << r.body.dump();
  EXPECT_FALSE(r.body.value("message", "").empty()) << context;
}

Client::Client(int port) : http_("127.0.0.1", port) {
  http_.set_tcp_nodelay(true);
  // Both timeouts are in seconds; running into one gives a status of 0 instead of a test that
  // hangs.
  http_.set_connection_timeout(5);
  http_.set_read_timeout(10);
  http_.set_keep_alive(true);
}

namespace {
Response to_response(const httplib::Result& r) {
  Response out;
  if (!r) return out;
  out.status = r->status;
  // The false argument turns exceptions off, so text that is not JSON comes back as a discarded
  // value.
  out.body = json::parse(r->body, nullptr, false);
  if (out.body.is_discarded()) out.body = r->body;  // /metrics is text
  return out;
}

httplib::Headers auth(const std::string& ticket) {
  if (ticket.empty()) return {};
  return {{"Authorization", "Bearer " + ticket}};
}
}  // namespace

Response Client::post(const std::string& path, const json& body, const std::string& ticket) {
  return post_raw(path, body.dump(), ticket);
}

// Takes the body as text so that a test can send malformed JSON, still labelled application/json.
Response Client::post_raw(const std::string& path, const std::string& body, const std::string& ticket) {
  return to_response(http_.Post(path.c_str(), auth(ticket), body, "application/json"));
}

Response Client::get(const std::string& path, const std::string& ticket) {
  return to_response(http_.Get(path.c_str(), auth(ticket)));
}

namespace {
pid_t spawn(const std::vector<std::string>& args, const std::filesystem::path& out, const std::filesystem::path& err) {
  std::vector<char*> argv;
  // These pointers borrow from args, which must stay unchanged until posix_spawn returns. args[0]
  // must be a path, as PATH is not searched.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Standard output is truncated on each start, while standard error is appended, so server.log
  // gathers the messages of all servers a test starts in one folder.
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, args[0].c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
  return pid;
}

int wait_exit(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal is reported as shells do: SIGKILL, number 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& title, const DatabaseTarget& db,
                             const std::filesystem::path& dir, const std::vector<std::string>& extra) {
  // A new file name per server keeps a second server in the same folder from being given the first
  // one's port.
  static int counter = 0;
  auto port_file = dir / ("port-" + std::to_string(++counter));
  std::vector<std::string> args = {GOLF_BACKEND_BINARY,
                                   "serve",
                                   "--title",
                                   title.string(),
                                   "--listen",
                                   "127.0.0.1:0",
                                   "--port-file",
                                   port_file.string(),
                                   "--threads",
                                   "32",
                                   "--keep-alive-seconds",
                                   "1",
                                   "--db-connections",
                                   "6"};
  for (const auto& a : db.args()) args.push_back(a);
  args.insert(args.end(), extra.begin(), extra.end());
  pid_ = spawn(args, dir / "server.out", dir / "server.log");
  for (int i = 0; i < 500 && port_ == 0; ++i) {  // at most 10 s
    // Opened afresh each round, since the file may not exist yet or may still be empty; in both
    // cases port_ stays 0 and the loop goes on.
    std::ifstream in(port_file);
    if (!(in >> port_)) {
      int status = 0;
      // WNOHANG makes this a poll, so a server that dies early is reported at once with its log.
      // The call also reaps the child, hence the reset of pid_.
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        std::ifstream log(dir / "server.log");
        std::stringstream s;
        s << log.rdbuf();
        throw std::runtime_error("golf-backend exited at start: " + s.str());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  if (port_ == 0) throw std::runtime_error("golf-backend did not start within 10 s");
}

ServerProcess::~ServerProcess() {
  // pid_ is -1 after a stop, a kill or a move, and kill(-1) would signal every process the user
  // may signal. For the same reason stop and kill_hard need a child that is still running.
  if (pid_ > 0) kill_hard();
}

int ServerProcess::stop() {
  ::kill(pid_, SIGTERM);
  // Blocks without a time limit; a server that SIGTERM kills outright yields 143 rather than its
  // own exit status.
  int status = wait_exit(pid_);
  pid_ = -1;
  return status;
}

void ServerProcess::kill_hard() {
  ::kill(pid_, SIGKILL);
  wait_exit(pid_);
  pid_ = -1;
}

std::pair<int, std::string> run_command(const std::vector<std::string>& args, const std::filesystem::path& dir) {
  auto out = dir / "command.out";
  // The output is read only after the program has ended. Runs sharing a folder overwrite
  // command.out, so they must not overlap.
  int status = wait_exit(spawn(args, out, dir / "command.err"));
  std::ifstream in(out);
  std::stringstream s;
  s << in.rdbuf();
  return {status, s.str()};
}

std::pair<int, std::string> run_admin(const std::filesystem::path& title, const DatabaseTarget& db,
                                      const std::vector<std::string>& args) {
  std::vector<std::string> all = {GOLF_BACKEND_BINARY, "admin", "--title", title.string()};
  for (const auto& a : db.args()) all.push_back(a);
  all.insert(all.end(), args.begin(), args.end());
  return run_command(all, title.parent_path());
}

Player sign_in(Client& c, const std::string& device_id, bool create) {
  Response r =
      c.post("/v1/login/android", {{"title_id", "GOLFTEST"}, {"device_id", device_id}, {"create_account", create}});
  if (r.status != 200) throw std::runtime_error("sign-in failed: " + r.body.dump());
  return Player{r.body["player_id"], r.body["session_ticket"]};
}

json google_play_receipt(const json& purchase, const Key& key) {
  // The signature covers these exact bytes, so the same string is sent; serialising the purchase
  // again elsewhere could break the match.
  std::string text = purchase.dump();
  return {{"receipt_json", text}, {"signature", base64_encode(rsa_sign(key, Digest::sha1, text))}};
}

json app_store_receipt(const json& purchase, const Key& key) {
  std::string text = purchase.dump();
  json inner = {{"receipt", text}, {"signature", base64_encode(rsa_sign(key, Digest::sha256, text))}};
  return {{"receipt_data", base64_encode(inner.dump())}};
}

std::string apple_token(const json& header, const json& claims, const Key& key) {
  std::string signed_part = base64url_encode(header.dump()) + "." + base64url_encode(claims.dump());
  // The signature is RSA with SHA-256 whatever alg the header names, so a test can make the two
  // disagree.
  return signed_part + "." + base64url_encode(rsa_sign(key, Digest::sha256, signed_part));
}

void ServerTest::SetUp() {
  auto db = database_for(GetParam(), dir_.path());
  // The skip returns from this function alone, leaving db_ and title_ unset, so a derived SetUp
  // has to check IsSkipped before using them.
  if (!db) GTEST_SKIP() << "GOLF_TEST_PG_URL is not set; scripts/test starts PostgreSQL for these tests";
  db_ = *db;
  title_ = write_title(dir_.path(), title_patch());
}

void LiveServerTest::SetUp() {
  ServerTest::SetUp();
  if (IsSkipped()) return;
  // Moving the temporary into place sets its pid_ to -1, so its destructor does not kill the new
  // server. Members go in reverse order: client, server, then the folder.
  server_.emplace(start_server());
  client_.emplace(server_->port());
}

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace golf::backend::test
