/*
 * Turns the recorded frame times and render scales into means, percentiles and one JSON object.
 * The two vectors grow together in Add, so an index found in the scales also addresses the
 * matching time. WriteJson picks the ranges and the other methods work on the range they are
 * given.
 */
#include "app/window/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace golf {

namespace {
// The first frames compile shaders and upload meshes; they are not what a player feels while playing.
constexpr size_t kWarmup = 10;
constexpr double kBudget = 1.0 / 60.0;
}  // namespace

double FrameStats::MeanSeconds(size_t skip) const {
    if (frames_.size() <= skip) return 0;
    return std::accumulate(frames_.begin() + long(skip), frames_.end(), 0.0) / double(frames_.size() - skip);
}

double FrameStats::PercentileSeconds(double p, size_t skip) const {
    // A range with no frames gives 0, which also keeps v.size() - 1 below from wrapping around.
    if (frames_.size() <= skip) return 0;
    std::vector<double> v(frames_.begin() + long(skip), frames_.end());
    std::sort(v.begin(), v.end());
    // Nearest rank: with 101 samples and p = 0.95, 95 + 0.5 is cut to index 95.
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

size_t FrameStats::SettledFrom() const {
    // With no frames the loop stops at i = 0 before back() is read.
    size_t i = scales_.size();
    while (i > 0 && scales_[i - 1] == scales_.back()) --i;
    return i;
}

long FrameStats::PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool FrameStats::WriteJson(const std::string& path, int width, int height) const {
    std::ofstream out(path);
    if (!out) return false;
    // The warm-up is dropped only from 21 frames on, leaving at least 11; a run of 20 counts them
    // all.
    size_t skip = frames_.size() > kWarmup * 2 ? kWarmup : 0;
    double mean = MeanSeconds(skip);
    // Never earlier than skip, so the unsigned settled - skip written below cannot wrap.
    size_t settled = std::max(skip, SettledFrom());
    double settledMean = MeanSeconds(settled);
    out << "{\"frames\":" << frames_.size() - skip << ",\"width\":" << width << ",\"height\":" << height
        << ",\"mean_ms\":" << mean * 1000 << ",\"p95_ms\":" << PercentileSeconds(0.95, skip) * 1000
        << ",\"budget_ratio\":" << mean / kBudget << ",\"peak_rss_kib\":" << PeakMemoryKiB()
        << ",\"render_scale\":" << (scales_.empty() ? 1.0f : scales_.back())
        << ",\"scale_settled_at\":" << settled - skip << ",\"settled_mean_ms\":" << settledMean * 1000
        << ",\"settled_budget_ratio\":" << settledMean / kBudget << "}\n";
    return bool(out);
}

}  // namespace golf
