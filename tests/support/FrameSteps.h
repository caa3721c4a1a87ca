#pragma once
// Frames of a fixed length for scenario tests: for a time, or until a condition holds.
#include "engine/core/World.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60;

inline void RunFor(eng::World& world, float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) world.Step(kFrame);
}

// Whether the condition held within the time; it is tested before every frame and once at the end.
template <class F>
bool RunUntil(eng::World& world, float seconds, F&& done) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) {
        if (done()) return true;
        world.Step(kFrame);
    }
    return done();
}

}  // namespace testing_support
