/*
 * Leases connections from an idle list, opens new ones up to the limit and makes callers wait when
 * all are out. Each acquire() needs its release(), because an unreturned lease keeps its slot in
 * open_. One mutex guards idle_ and open_, while connecting and closing happen outside it.
 */
#include "pool.hpp"

namespace golf::backend {

// A size of 0 becomes 1, as otherwise no acquire() could succeed.
ConnectionPool::ConnectionPool(Factory connect, std::size_t size, std::chrono::milliseconds wait)
    : connect_(std::move(connect)), size_(size == 0 ? 1 : size), wait_(wait) {}

std::unique_ptr<Connection> ConnectionPool::acquire() {
  std::unique_lock lock(mutex_);
  // One deadline serves the whole call, so repeated wakeups do not lengthen the wait.
  auto deadline = std::chrono::steady_clock::now() + wait_;
  for (;;) {
    if (!idle_.empty()) {
      auto conn = std::move(idle_.back());
      idle_.pop_back();
      return conn;
    }
    if (open_ < size_) {
      ++open_;  // the slot is ours while we connect outside the lock
      lock.unlock();
      try {
        return connect_();
      } catch (...) {
        lock.lock();
        --open_;
        available_.notify_one();  // a waiter may connect in our place
        throw;
      }
    }
    // A timeout throws only if there is still nothing to take; otherwise the loop turns once more
    // and uses what came free.
    if (available_.wait_until(lock, deadline) == std::cv_status::timeout && idle_.empty() && open_ >= size_)
      throw DbError("no database connection came free within " + std::to_string(wait_.count()) + " ms",
                    DbFault::exhausted);
  }
}

void ConnectionPool::release(std::unique_ptr<Connection> conn) {
  bool reusable = conn && conn->healthy();
  std::unique_ptr<Connection> closing;  // closed outside the lock: closing may wait on the network
  {
    std::lock_guard lock(mutex_);
    if (reusable) {
      idle_.push_back(std::move(conn));
    } else {
      closing = std::move(conn);
      --open_;
    }
  }
  available_.notify_one();
}

void ConnectionPool::drop_idle() {
  std::vector<std::unique_ptr<Connection>> closing;
  {
    std::lock_guard lock(mutex_);
    closing.swap(idle_);
    // After the swap, closing holds the former idle list, so its size is the number of slots
    // freed; leased connections stay counted.
    open_ -= closing.size();
  }
  available_.notify_all();
}

std::size_t ConnectionPool::open() const {
  std::lock_guard lock(mutex_);
  return open_;
}

std::size_t ConnectionPool::idle() const {
  std::lock_guard lock(mutex_);
  return idle_.size();
}

}  // namespace golf::backend
