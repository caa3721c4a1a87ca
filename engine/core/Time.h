#pragma once
// Frame and game time. The world advances it; everyone reads it.
#include <cstdint>

namespace eng {

struct Time {
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maximumDeltaTime = 0.3333333f;  // at most this much game time per frame

    static double time;  // game time at the start of this frame (scaled)
    static double unscaledTime;
    static double fixedTime;  // game time of the current physics step
    static float deltaTime;   // this frame's scaled time; the step during FixedUpdate
    static float unscaledDeltaTime;
    static float timeScale;
    static int64_t frameCount;
    static bool inFixedTimeStep;
    static int targetFrameRate;

    static void Reset();
};

}  // namespace eng
