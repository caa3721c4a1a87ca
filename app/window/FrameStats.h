#pragma once
// Frame times the window measured (work only, not the wait for the next frame) and the process's peak memory.
#include <string>
#include <vector>

namespace golf {

class FrameStats {
public:
    void Add(double seconds) { frames_.push_back(seconds); }
    size_t count() const { return frames_.size(); }
    double MeanSeconds(size_t skipFirst = 0) const;
    double PercentileSeconds(double p, size_t skipFirst = 0) const;
    static long PeakMemoryKiB();
    // {"frames":N,"mean_ms":..,"p95_ms":..,"budget_ratio":..,"peak_rss_kib":..}
    bool WriteJson(const std::string& path, int width, int height) const;

private:
    std::vector<double> frames_;
};

}  // namespace golf
