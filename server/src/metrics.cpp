/*
 * Counts answered requests and their durations in memory and writes them out as text on demand.
 * Recording and rendering take the same mutex, so one rendered text shows counters and histograms
 * from the same moment.
 */
#include "metrics.hpp"

#include <sstream>

namespace golf::backend {

void Metrics::record(const std::string& route, int status, double seconds) {
  std::lock_guard lock(mutex_);
  ++requests_[{route, status}];
  Histogram& h = durations_[route];
  // Buckets are cumulative, so a request raises each bound it fits under: 0.003 s skips 0.0005,
  // 0.001 and 0.0025 and counts in 0.005 and the larger ones. Above 2.5 s only count and sum
  // change.
  for (std::size_t i = 0; i < kBuckets.size(); ++i) {
    if (seconds <= kBuckets[i]) ++h.le[i];
  }
  ++h.count;
  h.sum += seconds;
}

std::string Metrics::render(const std::string& database_kind) const {
  std::lock_guard lock(mutex_);
  std::ostringstream out;
  out << "# HELP golf_backend_info The running service.\n# TYPE golf_backend_info gauge\n"
      << "golf_backend_info{database=\"" << database_kind << "\"} 1\n";
  out << "# HELP golf_http_requests_total Requests answered, by route and status.\n"
      << "# TYPE golf_http_requests_total counter\n";
  for (const auto& [key, n] : requests_) {
    out << "golf_http_requests_total{route=\"" << key.first << "\",status=\"" << key.second << "\"} " << n << "\n";
  }
  out << "# HELP golf_http_request_duration_seconds Time from request to response, by route.\n"
      << "# TYPE golf_http_request_duration_seconds histogram\n";
  for (const auto& [route, h] : durations_) {
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
      out << "golf_http_request_duration_seconds_bucket{route=\"" << route << "\",le=\"" << kBuckets[i] << "\"} "
          << h.le[i] << "\n";
    }
    // The +Inf bucket holds every observation, so it is count itself and needs no slot in le.
    out << "golf_http_request_duration_seconds_bucket{route=\"" << route << "\",le=\"+Inf\"} " << h.count << "\n";
    out << "golf_http_request_duration_seconds_sum{route=\"" << route << "\"} " << h.sum << "\n";
    out << "golf_http_request_duration_seconds_count{route=\"" << route << "\"} " << h.count << "\n";
  }
  return out.str();
}

}  // namespace golf::backend
