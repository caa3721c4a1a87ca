#include "app/render/RenderScale.h"

#include <algorithm>
#include <iterator>

namespace golf::render {

namespace {
constexpr int kLowest = int(std::size(RenderScale::kSteps)) - 1;
constexpr int kLongestCalm = 1 << 20;  // frames; about five hours at 60 a second
}  // namespace

void RenderScale::Pin(float scale) { pinned_ = std::clamp(scale, kSteps[kLowest], 1.0f); }

void RenderScale::Move(int by) {
    // A step down right after a step up: that step up went too far, so wait longer before the next.
    if (by > 0 && lastRaised_) calmNeeded_ = std::min(calmNeeded_ * 2, kLongestCalm);
    lastRaised_ = by < 0;
    step_ += by;
    calmFrames_ = 0;
}

bool RenderScale::AddFrame(double seconds) {
    if (pinned()) return false;
    window_.push_back(seconds);
    if (window_.size() < size_t(kWindow)) return false;
    std::nth_element(window_.begin(), window_.begin() + kWindow / 2, window_.end());
    const double median = window_[kWindow / 2];
    window_.clear();
    if (median > kHigh * budget_ && step_ < kLowest) {
        // Down past every step the pixels alone say is still too slow: a cost that does not shrink with the
        // pixels only makes a step slower than that, so no step that would fit is passed over.
        const double room = kHigh * budget_ / median * double(scale()) * double(scale());
        int to = step_ + 1;
        while (to<kLowest&& double(kSteps[to]) * double(kSteps[to])> room) ++to;
        Move(to - step_);
        return true;
    }
    calmFrames_ = median < kLow * budget_ ? calmFrames_ + kWindow : 0;
    if (calmFrames_ >= calmNeeded_ && step_ > 0) {
        Move(-1);
        return true;
    }
    return false;
}

}  // namespace golf::render
