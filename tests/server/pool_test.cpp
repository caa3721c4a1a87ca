// The connection pool's counting and the transaction retry, over fake connections that break on command.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <random>
#include <thread>

#include "db.hpp"

namespace golf::backend::test {
namespace {

using namespace std::chrono_literals;

// A connection that answers every statement until it is broken; a broken one fails as a restarted database does.
class FakeConnection final : public Connection {
 public:
  explicit FakeConnection(std::atomic<int>& commits) : commits_(commits) {}
  std::vector<Row> query(const std::string&, std::span<const SqlValue>) override {
    fail_if_broken();
    return {Row{{std::string("1")}}};
  }
  void execute(const std::string& sql) override {
    if (sql == "COMMIT" && break_on_commit) broken = true;
    fail_if_broken();
    if (sql == "COMMIT") ++commits_;
  }
  void begin(bool) override { fail_if_broken(); }
  void lock_for_migration() override {}
  bool healthy() override { return !broken; }

  bool broken = false;
  bool break_on_commit = false;

 private:
  void fail_if_broken() const {
    if (broken) throw DbError("server closed the connection unexpectedly", DbFault::disconnected);
  }
  std::atomic<int>& commits_;
};

// Hands out fake connections; `failures` connects in a row fail first, as while the database is down.
struct FakeDatabase {
  std::atomic<int> connects{0}, failures{0}, commits{0};
  std::mutex mutex;
  std::vector<FakeConnection*> made;  // owned by the pool or its users; only touched while they live

  ConnectionPool::Factory factory() {
    return [this]() -> std::unique_ptr<Connection> {
      ++connects;
      if (failures > 0) {
        --failures;
        throw DbError("connection refused", DbFault::disconnected);
      }
      auto c = std::make_unique<FakeConnection>(commits);
      std::lock_guard lock(mutex);
      made.push_back(c.get());
      return c;
    };
  }
};

TEST(ConnectionPool, FailedConnectsGiveTheirSlotBack) {
  FakeDatabase fake;
  ConnectionPool pool(fake.factory(), 2, 20ms);
  fake.failures = 5;
  for (int i = 0; i < 5; ++i) EXPECT_THROW(pool.acquire(), DbError);
  EXPECT_EQ(pool.open(), 0u) << "no failed connect keeps a slot";
  auto a = pool.acquire(), b = pool.acquire();
  EXPECT_EQ(pool.open(), 2u);
  try {
    pool.acquire();
    ADD_FAILURE() << "a third connection from a pool of two";
  } catch (const DbError& e) {
    EXPECT_EQ(e.fault(), DbFault::exhausted);
  }
  pool.release(std::move(a));
  pool.release(std::move(b));
  EXPECT_EQ(pool.open(), 2u);
  EXPECT_EQ(pool.idle(), 2u);
}

TEST(ConnectionPool, BrokenOrMissingConnectionsFreeTheirSlotOnRelease) {
  FakeDatabase fake;
  ConnectionPool pool(fake.factory(), 2, 20ms);
  auto a = pool.acquire(), b = pool.acquire();
  static_cast<FakeConnection&>(*a).broken = true;
  pool.release(std::move(a));
  pool.release(nullptr);  // a lease that dropped its connection after a failed rollback
  EXPECT_EQ(pool.open(), 0u);
  EXPECT_EQ(pool.idle(), 0u);
  auto c = pool.acquire(), d = pool.acquire();
  EXPECT_EQ(fake.connects, 4) << "both slots were filled anew";
  pool.release(std::move(c));
  pool.release(std::move(d));
  pool.drop_idle();
  EXPECT_EQ(pool.open(), 0u);
}

TEST(ConnectionPool, AFailedConnectWakesAWaiterToConnectInstead) {
  FakeDatabase fake;
  std::promise<void> connecting, refuse;
  auto refused = refuse.get_future().share();
  int calls = 0;
  auto inner = fake.factory();
  ConnectionPool pool(
      [&]() -> std::unique_ptr<Connection> {
        if (++calls == 1) {  // the first connect hangs until the waiter queues, then fails
          connecting.set_value();
          refused.wait();
          throw DbError("connection refused", DbFault::disconnected);
        }
        return inner();
      },
      1, 30s);
  auto first = std::async(std::launch::async, [&] { return pool.acquire(); });
  connecting.get_future().wait();
  auto second = std::async(std::launch::async, [&] { return pool.acquire(); });
  std::this_thread::sleep_for(
      50ms);  // lets the second caller block on the full pool; the outcome does not depend on it
  refuse.set_value();
  EXPECT_THROW(first.get(), DbError);
  auto conn = second.get();  // without the wake-up this would wait out the 30 s and throw
  EXPECT_NE(conn, nullptr);
  pool.release(std::move(conn));
  EXPECT_EQ(pool.open(), 1u);
}

TEST(ConnectionPool, CountStaysExactUnderConcurrentFailures) {
  FakeDatabase fake;
  constexpr std::size_t kSize = 4;
  ConnectionPool pool(fake.factory(), kSize, 2s);
  std::vector<std::thread> threads;
  std::atomic<int> served{0};
  for (int t = 0; t < 16; ++t) {
    threads.emplace_back([&, t] {
      std::mt19937 rng(t);
      for (int i = 0; i < 400; ++i) {
        if (rng() % 10 == 0) fake.failures = 1;  // the database refuses now and then
        std::unique_ptr<Connection> c;
        try {
          c = pool.acquire();
        } catch (const DbError& e) {
          EXPECT_EQ(e.fault(), DbFault::disconnected) << "nobody waits 2 s for one of four connections here";
          continue;
        }
        ++served;
        if (rng() % 7 == 0) static_cast<FakeConnection&>(*c).broken = true;
        if (rng() % 13 == 0) c.reset();
        if (rng() % 29 == 0) pool.drop_idle();
        pool.release(std::move(c));
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_GT(served, 0);
  EXPECT_EQ(pool.open(), pool.idle()) << "everything is back";
  EXPECT_LE(pool.open(), kSize);
  fake.failures = 0;  // a refusal asked for by the last iterations may be left unconsumed
  std::vector<std::unique_ptr<Connection>> all;
  for (std::size_t i = 0; i < kSize; ++i) all.push_back(pool.acquire());  // every slot is usable again
  EXPECT_EQ(pool.open(), kSize);
  for (auto& c : all) pool.release(std::move(c));
}

// The transaction retry: stale pooled connections after a restart, and a break during COMMIT.
class TransactRetry : public testing::Test {
 protected:
  FakeDatabase fake;
  Database db{DbSettings{"sqlite:unused", "", 3, 100ms}, fake.factory()};

  // Fills the pool with three idle connections, then breaks them all, as a database restart does.
  void restart_database() {
    db.transact(false,
                [&](Connection&) { db.transact(false, [&](Connection&) { db.transact(false, [](Connection&) {}); }); });
    std::lock_guard lock(fake.mutex);
    ASSERT_EQ(fake.made.size(), 3u);
    for (FakeConnection* c : fake.made) c->broken = true;
  }
};

TEST_F(TransactRetry, StaleConnectionsAreReplacedAndTheTransactionRunsOnce) {
  restart_database();
  int runs = 0;
  EXPECT_EQ(db.transact(true, [&](Connection& c) { return ++runs, c.query("SELECT 1", {}).size(); }), 1u);
  EXPECT_EQ(runs, 1) << "the stale connection failed at BEGIN, before the transaction body";
  EXPECT_EQ(fake.commits, 4);
  EXPECT_EQ(fake.connects, 4) << "one new connection; the other stale ones were dropped, not tried";
}

TEST_F(TransactRetry, ABreakInsideTheTransactionIsRetriedOnceOnAFreshConnection) {
  int runs = 0;
  db.transact(true, [&](Connection& c) {
    if (++runs == 1) static_cast<FakeConnection&>(c).broken = true;
    c.query("SELECT 1", {});
  });
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(fake.commits, 1);
}

TEST_F(TransactRetry, ADatabaseThatStaysDownIsReportedAfterOneRetry) {
  int runs = 0;
  fake.failures = 100;
  try {
    db.transact(true, [&](Connection& c) {
      ++runs;
      static_cast<FakeConnection&>(c).broken = true;
      c.query("SELECT 1", {});
    });
    ADD_FAILURE() << "a dead database reported success";
  } catch (const DbError& e) {
    EXPECT_EQ(e.fault(), DbFault::disconnected);
  }
  EXPECT_EQ(runs, 1) << "the retry could not connect, so the body ran once";
}

TEST_F(TransactRetry, ABreakDuringCommitIsNotRetried) {
  int runs = 0;
  try {
    db.transact(true, [&](Connection& c) {
      ++runs;
      static_cast<FakeConnection&>(c).break_on_commit = true;
    });
    ADD_FAILURE() << "a lost COMMIT reported success";
  } catch (const DbError& e) {
    EXPECT_EQ(e.fault(), DbFault::error) << "the outcome is unknown: not a retryable fault";
  }
  EXPECT_EQ(runs, 1) << "running it again could apply the write twice";
}

}  // namespace
}  // namespace golf::backend::test
