// PostgreSQL crashing and coming back under writing clients: the instance answers throughout (503 while the
// database is gone), recovers by itself, and loses no acknowledged write. The cluster is the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "harness.hpp"

namespace golf::backend::test {
namespace {

using namespace std::chrono_literals;

// A private cluster driven through scripts/test-postgres, which it may crash and start again.
class PrivatePostgres {
 public:
  explicit PrivatePostgres(std::filesystem::path dir) : dir_(std::move(dir)) {
    auto [status, out] = shell("pg_start \"$pg_dir\" >/dev/null && echo \"$GOLF_TEST_PG_URL\"");
    if (status != 0) throw std::runtime_error("pg_start failed");
    url_ = out.substr(0, out.find('\n'));
  }
  ~PrivatePostgres() { shell("pg_stop"); }
  const std::string& url() const { return url_; }  // empty when no PostgreSQL server is installed
  void crash() { ASSERT_EQ(shell("pg_crash").first, 0); }
  void resume() { ASSERT_EQ(shell("pg_resume").first, 0); }

 private:
  std::pair<int, std::string> shell(const std::string& commands) {
    std::string script =
        "source '" GOLF_SOURCE_DIR "/scripts/test-postgres'; pg_dir='" + dir_.string() + "'; " + commands;
    return run_command({"/bin/bash", "-c", script}, dir_.parent_path());
  }
  std::filesystem::path dir_;
  std::string url_;
};

// Sixteen clients, each adding 1 to its own player's ST until stopped; every answer is tallied by status.
class Writers {
 public:
  Writers(int port, std::vector<Player> players) : port_(port), players_(std::move(players)), tally_(players_.size()) {}
  ~Writers() { stop(); }

  void start() {
    for (std::size_t i = 0; i < players_.size(); ++i) {
      threads_.emplace_back([this, i] {
        Client c(port_);
        for (int n = 0; n < 100000 && !stopping_; ++n) {
          int status = c.post("/v1/currency/add", {{"code", "ST"}, {"amount", 1}}, players_[i].ticket).status;
          tally_[i].record(status);
          if (status != 200) std::this_thread::sleep_for(10ms);  // a down database is not hammered
        }
      });
    }
  }
  void stop() {
    stopping_ = true;
    for (auto& t : threads_) t.join();
    threads_.clear();
  }
  std::int64_t acknowledged() const {
    std::int64_t n = 0;
    for (const auto& t : tally_) n += t.ok;
    return n;
  }
  // Waits (bounded) until `more` further writes have been acknowledged.
  bool progress(std::int64_t more) const {
    std::int64_t goal = acknowledged() + more;
    for (int i = 0; i < 1500 && acknowledged() < goal; ++i) std::this_thread::sleep_for(10ms);
    return acknowledged() >= goal;
  }

  struct Tally {
    std::atomic<std::int64_t> ok{0}, unavailable{0}, commit_lost{0}, other{0};
    void record(int status) {
      (status == 200 ? ok : status == 503 ? unavailable : status == 500 ? commit_lost : other)++;
    }
  };
  const std::vector<Player>& players() const { return players_; }
  const Tally& tally(std::size_t i) const { return tally_[i]; }

 private:
  int port_;
  std::vector<Player> players_;
  std::vector<Tally> tally_;
  std::vector<std::thread> threads_;
  std::atomic<bool> stopping_{false};
};

bool healthy_within_30s(Client& c) {
  for (int i = 0; i < 300; ++i) {
    if (c.get("/health").status == 200) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

TEST(PostgresOutage, HealthAndWritesRecoverAfterTheDatabaseRestartsUnderLoad) {
  TempDir dir;
  chmod(dir.path().c_str(), 0755);  // the cluster runs as the postgres user when the test runs as root
  PrivatePostgres pg(dir.path() / "pg");
  if (pg.url().empty()) GTEST_SKIP() << "no PostgreSQL server installed";
  ServerProcess server(write_title(dir.path()), DatabaseTarget{pg.url(), "outage"}, dir.path());
  Client probe(server.port());
  std::vector<Player> players;
  for (int i = 0; i < 16; ++i) players.push_back(sign_in(probe, "writer-" + std::to_string(i)));

  Writers writers(server.port(), players);
  writers.start();
  for (int outage = 0; outage < 3; ++outage) {
    ASSERT_TRUE(writers.progress(100)) << "writes before outage " << outage;
    pg.crash();
    EXPECT_EQ(probe.get("/health").status, 503) << "the instance answers while the database is down";
    std::this_thread::sleep_for(300ms);
    pg.resume();
    ASSERT_TRUE(healthy_within_30s(probe)) << "health after outage " << outage;
  }
  EXPECT_TRUE(writers.progress(100)) << "writes go on after the last restart";
  writers.stop();

  for (std::size_t i = 0; i < players.size(); ++i) {
    const auto& t = writers.tally(i);
    EXPECT_EQ(t.other, 0) << "writer " << i << ": only 200, 503, or 500 for a COMMIT cut off";
    std::int64_t added = probe.get("/v1/currency", players[i].ticket).body["balances"]["ST"].get<std::int64_t>() - 1000;
    EXPECT_GE(added, t.ok.load()) << "writer " << i << ": every acknowledged write is there";
    EXPECT_LE(added, t.ok + t.commit_lost) << "writer " << i << ": a 503 wrote nothing";
  }

  // A restart while idle leaves the pool full of stale connections: none of them may fail a request.
  pg.crash();
  pg.resume();
  std::vector<std::thread> after;
  std::atomic<int> refused = 0;
  for (const Player& p : players) {
    after.emplace_back([&, p] {
      Client c(server.port());
      for (int n = 0; n < 5; ++n)
        refused += c.post("/v1/currency/add", {{"code", "ST"}, {"amount", 1}}, p.ticket).status != 200;
    });
  }
  for (auto& t : after) t.join();
  EXPECT_EQ(refused, 0) << "stale pooled connections are replaced, not reported";
  EXPECT_EQ(server.stop(), 0) << "SIGTERM still ends the instance";
}

}  // namespace
}  // namespace golf::backend::test
