// A bounded pool of database connections. Every slot is counted from the moment it is reserved until the connection
// that fills it is returned or dropped, so the count cannot drift whatever fails: a connect that throws gives its
// slot back and wakes a waiter, a broken connection frees its slot on release.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "connection.hpp"

namespace golf::backend {

class ConnectionPool {
 public:
  using Factory = std::function<std::unique_ptr<Connection>()>;

  // `size` connections at most; acquire() waits at most `wait` for one before it throws DbError(exhausted).
  ConnectionPool(Factory connect, std::size_t size, std::chrono::milliseconds wait);

  // An idle connection, or a new one while fewer than `size` are open. Throws what the factory throws.
  std::unique_ptr<Connection> acquire();
  // Takes back a connection from acquire(); null or unhealthy ones are closed and their slot freed.
  void release(std::unique_ptr<Connection> conn);
  // Closes every idle connection: after the database restarted they are all stale.
  void drop_idle();

  std::size_t open() const;
  std::size_t idle() const;

 private:
  Factory connect_;
  std::size_t size_;
  std::chrono::milliseconds wait_;
  mutable std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::size_t open_ = 0;  // idle + leased + being connected
};

}  // namespace golf::backend
