#include "log.hpp"

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace golf::backend {

void log_event(const std::string& level, const std::string& message, nlohmann::json fields) {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char ts[64];
  std::snprintf(ts, sizeof ts, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
  fields["ts"] = ts;
  fields["level"] = level;
  fields["msg"] = message;
  // Replacement keeps a hostile byte in a logged field from breaking the line's JSON.
  std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // One write() of at most PIPE_BUF bytes is never interleaved with another, so the request lines that every
  // worker writes need no lock between them; only longer lines take it.
  std::size_t written = 0;
  if (line.size() <= PIPE_BUF) {
    ssize_t n = ::write(STDERR_FILENO, line.data(), line.size());
    if (n > 0) written = static_cast<std::size_t>(n);
    if (written == line.size()) return;
  }
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::fwrite(line.data() + written, 1, line.size() - written, stderr);
  std::fflush(stderr);
}

}  // namespace golf::backend
