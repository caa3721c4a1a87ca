// Several instances on one database, a hard kill under load, and a graceful stop under load.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "harness.hpp"

namespace golf::backend::test {
namespace {

using DurabilityTest = ServerTest;
GOLF_INSTANTIATE_ENGINES(DurabilityTest);

// Runs `threads` clients against `port`, each adding amounts 1, 2, 3, ... to ST until it has made `per_thread`
// attempts or `stop` is set. Returns the sum of acknowledged amounts; unacknowledged attempts add to `unacked`.
struct Load {
  std::atomic<std::int64_t> acked{0}, unacked{0}, acked_count{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;

  void start(int port, const Player& p, int clients, int per_thread) {
    for (int t = 0; t < clients; ++t) {
      threads.emplace_back([this, port, p, per_thread] {
        Client c(port);
        for (int i = 1; i <= per_thread && !stop; ++i) {
          Response r = c.post("/v1/currency/add", {{"code", "ST"}, {"amount", i}}, p.ticket);
          if (r.status == 200) {
            acked += i;
            ++acked_count;
          } else {
            unacked += i;
          }
        }
      });
    }
  }
  void join() {
    for (auto& t : threads) t.join();
    threads.clear();
  }
};

std::int64_t balance(int port, const Player& p) {
  Client c(port);
  return c.get("/v1/currency", p.ticket).body["balances"]["ST"].get<std::int64_t>();
}

TEST_P(DurabilityTest, TwoInstancesAddingToOnePlayerEndWithTheExactSum) {
  ServerProcess a = start_server(), b = start_server();
  Client ca(a.port());
  Player p = sign_in(ca, "shared-" + random_hex(4));
  Load load;
  load.start(a.port(), p, 4, 40);
  load.start(b.port(), p, 4, 40);  // the ticket is valid on any instance: nothing lives in one process
  load.join();
  EXPECT_EQ(load.unacked, 0) << "every add was answered";
  const std::int64_t per_client = 40 * 41 / 2;
  EXPECT_EQ(load.acked, 8 * per_client);
  EXPECT_EQ(balance(a.port(), p), 1000 + 8 * per_client);
  EXPECT_EQ(balance(b.port(), p), 1000 + 8 * per_client);
}

TEST_P(DurabilityTest, SimultaneousFirstSignInsOfOneDeviceMakeOneAccount) {
  ServerProcess a = start_server(), b = start_server();
  const std::string device = "race-" + random_hex(4);
  std::vector<Response> answers(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    threads.emplace_back([&, i] {
      Client c(i % 2 ? a.port() : b.port());
      answers[i] =
          c.post("/v1/login/android", {{"title_id", "GOLFTEST"}, {"device_id", device}, {"create_account", true}});
    });
  }
  for (auto& t : threads) t.join();
  std::set<std::string> ids;
  int created = 0;
  for (const Response& r : answers) {
    ASSERT_EQ(r.status, 200) << r.body.dump();
    ids.insert(r.body["player_id"].get<std::string>());
    created += r.body["newly_created"].get<bool>();
  }
  EXPECT_EQ(ids.size(), 1u);
  EXPECT_EQ(created, 1);
}

TEST_P(DurabilityTest, ServerKilledMidLoadLosesNoAcknowledgedWrite) {
  Player p;
  Load load;
  {
    ServerProcess server = start_server();
    Client c(server.port());
    p = sign_in(c, "killed-" + random_hex(4));
    load.start(server.port(), p, 6, 100000);
    for (int i = 0; i < 1000 && load.acked_count < 150; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    server.kill_hard();  // SIGKILL while requests are in flight
    load.stop = true;
    load.join();
  }
  ASSERT_GE(load.acked_count, 150) << "the load ran before the kill";
  ServerProcess restarted = start_server();
  std::int64_t added = balance(restarted.port(), p) - 1000;
  // Every acknowledged add is there; an add cut off by the kill may or may not have committed.
  EXPECT_GE(added, load.acked.load());
  EXPECT_LE(added, load.acked.load() + load.unacked.load());
}

TEST_P(DurabilityTest, SigtermFinishesGracefullyUnderLoad) {
  ServerProcess server = start_server();
  Client c(server.port());
  Player p = sign_in(c, "graceful-" + random_hex(4));
  Load load;
  load.start(server.port(), p, 4, 100000);
  for (int i = 0; i < 1000 && load.acked_count < 50; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(server.stop(), 0) << "SIGTERM ends the process cleanly";
  load.stop = true;
  load.join();
  ServerProcess restarted = start_server();
  std::int64_t added = balance(restarted.port(), p) - 1000;
  EXPECT_GE(added, load.acked.load());
  EXPECT_LE(added, load.acked.load() + load.unacked.load());
}

}  // namespace
}  // namespace golf::backend::test
