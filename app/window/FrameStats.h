#pragma once
// Frame times the window measured (work only, not the wait for the next frame) with the render scale of each
// frame, and the process's peak memory.
#include <string>
#include <vector>

namespace golf {

class FrameStats {
public:
    void Add(double seconds, float renderScale) {
        frames_.push_back(seconds);
        scales_.push_back(renderScale);
    }
    size_t count() const { return frames_.size(); }
    double MeanSeconds(size_t skipFirst = 0) const;
    double PercentileSeconds(double p, size_t skipFirst = 0) const;
    static long PeakMemoryKiB();
    // First frame of the last run of frames drawn at one render scale.
    size_t SettledFrom() const;
    // {"frames":N,"mean_ms":..,"p95_ms":..,"budget_ratio":..,"peak_rss_kib":..,"render_scale":..,
    //  "scale_settled_at":K,"settled_mean_ms":..,"settled_budget_ratio":..}, frames counted after the warm-up
    bool WriteJson(const std::string& path, int width, int height) const;

private:
    std::vector<double> frames_;
    std::vector<float> scales_;
};

}  // namespace golf
