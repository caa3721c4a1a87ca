#pragma once
// Plays a hole's recorded solution in the running play scene: call BeforeFrame() before every frame. A stroke is
// taken once its moment has come (frames since the hole loaded, at the solution's frame time) and the player ball
// is at rest, through the shot function given, so scripts and tools use their own shot path.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/math/Math.h"
#include "game/play/course/SolutionData.h"

namespace golf {

class SolutionPlayer {
public:
    using ShotFunction = std::function<bool(const eng::Vector3& direction, float value)>;
    enum class State { Waiting, Shot, Done };

    // `loadFrame` is the engine's frame count when the hole's scene was loaded.
    SolutionPlayer(SolutionData solution, int64_t loadFrame, ShotFunction shoot);

    // Waiting: the next stroke is not due or the ball not ready. Shot: a stroke was taken just now.
    // Done: every stroke has been taken.
    State BeforeFrame();

    size_t strokesTaken() const { return next_; }

private:
    // Frames since the load at which stroke `i` is due.
    int64_t DueFrame(size_t i) const;

    SolutionData solution_;
    int64_t loadFrame_;
    ShotFunction shoot_;
    size_t next_ = 0;
};

}  // namespace golf
