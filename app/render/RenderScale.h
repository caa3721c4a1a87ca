#pragma once
// The fraction of the window's resolution the 3D scene is drawn at, chosen from how long frames take to render,
// so that a slow GPU still renders inside the frame's budget (the UI is always drawn at full resolution).
//
// Frames are judged kWindow at a time by their median, so a single hitch moves nothing. A window above kHigh of
// the budget lowers the scale a step; a second one in a row lowers it at once as far as the pixels alone say it
// takes to get below kHigh. A calm stretch of windows below kLow raises it one. The gap between the
// two is wider than one step changes the pixel count, so a step up does not land above kHigh; a step up that has
// to be taken back doubles the calm stretch the next one waits for, so the scale settles even where the cost
// is not what the pixels alone would say.
#include <cstddef>
#include <vector>

namespace golf::render {

class RenderScale {
public:
    static constexpr float kSteps[] = {1.0f, 0.85f, 0.7f, 0.6f, 0.5f, 0.42f, 0.35f};
    static constexpr double kHigh = 0.4, kLow = 0.22;  // of the budget
    static constexpr int kWindow = 30, kFirstCalm = 4 * kWindow;

    explicit RenderScale(double budgetSeconds) : budget_(budgetSeconds) {}

    // Holds the scale at `scale` (within the steps' range) from now on: screenshots that must show every pixel.
    void Pin(float scale);
    // One frame's render time; answers whether the scale changed for the next frame.
    bool AddFrame(double seconds);
    float scale() const { return pinned_ > 0 ? pinned_ : kSteps[step_]; }
    bool pinned() const { return pinned_ > 0; }

private:
    void Move(int by);

    double budget_;
    float pinned_ = 0;
    int step_ = 0;  // into kSteps
    int calmFrames_ = 0, calmNeeded_ = kFirstCalm;
    bool lastRaised_ = false;
    bool slow_ = false;  // the last window was above kHigh
    std::vector<double> window_;
};

}  // namespace golf::render
