#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "app/render/RenderScale.h"

namespace {

using golf::render::RenderScale;

constexpr double kBudget = 1.0 / 60;

struct Played {
    float finalScale;
    int changes;
    int lastChange;  // frame of the last change, -1 for none
};

// Feeds `frames` frames whose render time the GPU model gives for the scale in use (and the frame number).
Played Play(RenderScale& scale, int frames, const std::function<double(float scale, int frame)>& gpu) {
    Played r{scale.scale(), 0, -1};
    for (int f = 0; f < frames; ++f)
        if (scale.AddFrame(gpu(scale.scale(), f))) {
            ++r.changes;
            r.lastChange = f;
        }
    r.finalScale = scale.scale();
    return r;
}

// Render time as a fixed part plus a part that grows with the pixels drawn, in budgets.
std::function<double(float, int)> Gpu(double fixed, double fullScalePixels) {
    return [=](float s, int) { return (fixed + fullScalePixels * s * s) * kBudget; };
}

TEST(RenderScale, SettlesOnTheLargestScaleThatRendersInsideItsShareOfTheBudget) {
    struct Case {
        const char* gpu;
        double fixed, pixels;
        float settled;
    };
    const Case cases[] = {
        {"fast: full scale all along", 0.05, 0.3, 1.0f},
        {"slow: three steps down", 0.06, 0.7, 0.6f},
        {"very slow: the lowest step and no further", 0.5, 1.5, 0.35f},
    };
    for (const Case& c : cases) {
        RenderScale scale(kBudget);
        Played r = Play(scale, 6000, Gpu(c.fixed, c.pixels));
        EXPECT_FLOAT_EQ(r.finalScale, c.settled) << c.gpu;
        EXPECT_LT(r.lastChange, 600) << c.gpu << ": still moving after ten seconds";
        double settledTime = c.fixed + c.pixels * c.settled * c.settled;
        if (c.settled > RenderScale::kSteps[std::size(RenderScale::kSteps) - 1]) {
            EXPECT_LE(settledTime, RenderScale::kHigh) << c.gpu;
        }
    }
}

// Frames far over their share for a second window in a row go down as far as their pixels say, not a step a
// window: a ball shot from a scene at rest (drawn at a high scale) would otherwise roll for three seconds of slow
// frames. One slow window alone (a scene's first frames) takes one step.
TEST(RenderScale, FramesFarOverTheirShareGoDownSeveralStepsAtOnce) {
    struct Case {
        const char* gpu;
        double fixed, pixels;
        float settled;
        int windows;  // judged before it settles
    };
    const Case cases[] = {
        {"all pixels: a step, then straight to the step that fits", 0, 3, 0.35f, 2},
        {"half fixed: a step, the pixels' step, then one more", 0.15, 0.9, 0.5f, 3},
    };
    for (const Case& c : cases) {
        RenderScale scale(kBudget);
        Played r = Play(scale, 3000, Gpu(c.fixed, c.pixels));
        EXPECT_FLOAT_EQ(r.finalScale, c.settled) << c.gpu;
        EXPECT_EQ(r.changes, c.windows) << c.gpu;
        EXPECT_EQ(r.lastChange, c.windows * RenderScale::kWindow - 1) << c.gpu;
    }
    RenderScale scale(kBudget);
    Played first = Play(scale, RenderScale::kWindow, [](float, int) { return 3 * kBudget; });
    Play(scale, RenderScale::kWindow, [](float s, int) { return 0.3 * s * s * kBudget; });
    EXPECT_EQ(first.changes, 1);
    EXPECT_FLOAT_EQ(scale.scale(), RenderScale::kSteps[1]) << "one slow window took more than a step";
}

TEST(RenderScale, AHitchMovesNothingButASlowerPhaseDoesAndTheScaleComesBackAfter) {
    RenderScale scale(kBudget);
    // Every tenth frame takes three budgets (a scene load, another program): the median does not see it.
    Played hitches = Play(scale, 3000, [](float s, int f) { return (f % 10 == 0 ? 3.0 : 0.2 * s * s) * kBudget; });
    EXPECT_EQ(hitches.changes, 0);
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f);

    // Half a minute of a busy machine, then calm again.
    Played phases = Play(scale, 6000, [](float s, int f) { return (f < 1800 ? 0.9 : 0.25) * s * s * kBudget; });
    EXPECT_GE(phases.changes, 2);
    EXPECT_FLOAT_EQ(phases.finalScale, 1.0f);
}

// A cost the pixels do not explain: one step lower is calm, one step higher runs long. The scale tries less
// and less often.
TEST(RenderScale, AStepUpThatRunsLongIsTriedLessAndLessOften) {
    RenderScale scale(kBudget);
    auto gpu = [](float s, int) { return (s > 0.9f ? 0.8 : s > 0.8f ? 0.45 : 0.15) * kBudget; };
    Played first = Play(scale, 3000, gpu);
    Played later = Play(scale, 30000, gpu);
    EXPECT_LE(later.changes, 2 * 5) << "at most five tries in the next eight minutes";
    EXPECT_GT(first.changes, 0);
    EXPECT_LE(scale.scale(), 0.85f);
}

TEST(RenderScale, APinnedScaleHoldsWithinTheStepsRange) {
    RenderScale scale(kBudget);
    scale.Pin(1);
    EXPECT_EQ(Play(scale, 600, Gpu(2, 2)).changes, 0);
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
    scale.Pin(0.1f);
    EXPECT_FLOAT_EQ(scale.scale(), 0.35f);
}

}  // namespace
