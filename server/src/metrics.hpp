// Request counters and latency histograms, rendered in the Prometheus text format.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace golf::backend {

class Metrics {
 public:
  void record(const std::string& route, int status, double seconds);
  std::string render(const std::string& database_kind) const;

 private:
  // Upper bounds in seconds, ascending; render() prints them as the le labels.
  static constexpr std::array<double, 10> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.5, 2.5};
  struct Histogram {
    // Runs parallel to kBuckets and is already cumulative, so render() prints it without adding
    // up.
    std::array<std::uint64_t, kBuckets.size()> le{};
    std::uint64_t count = 0;
    double sum = 0;
  };
  // Mutable so that the const render() can lock it.
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, int>, std::uint64_t> requests_;
  std::map<std::string, Histogram> durations_;
};

}  // namespace golf::backend
