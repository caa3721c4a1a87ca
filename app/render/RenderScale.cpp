#include "app/render/RenderScale.h"

#include <algorithm>
#include <iterator>

#include "app/runner/AppOptions.h"

namespace golf::render {

namespace {
constexpr int kLowest = int(std::size(RenderScale::kSteps)) - 1;
static_assert(RenderScale::kSteps[kLowest] == kLowestRenderScale, "--render-scale takes what the window can choose");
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
    const bool slowBefore = slow_;
    slow_ = median > kHigh * budget_;
    if (slow_ && step_ < kLowest) {
        // A step for one slow window (a scene's first frames). Slow again: down past every step the pixels alone
        // say is still too slow; a cost that does not shrink with the pixels only makes a step slower than that,
        // so no step that would fit is passed over.
        auto pixels = [](int step) { return double(kSteps[step]) * double(kSteps[step]); };
        const double room = kHigh * budget_ / median * pixels(step_);
        int to = step_ + 1;
        while (slowBefore && to < kLowest && pixels(to) > room) ++to;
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
