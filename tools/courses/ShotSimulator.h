#pragma once
// Plays shots on one hole headless: a world holding the real course object (colliders, elements, volumes, cup
// trigger) and the real player ball (its physics and its own stop rule), stepped in frames of a fixed frame time
// with the engine's fixed physics step. There is no level controller, camera or UI, so nothing counts strokes or
// moves the ball after a stop, and one world takes any number of probe shots from any point.
//
// Time: time() is game time since the hole was loaded, always a whole number of frames. Moving platforms and
// spinners are driven per frame, so a shot's outcome depends on the moment it is taken; Reset() starts the hole
// over at moment 0.
//
// One simulator at a time per process: the engine's clock, the current world and the player ball are statics.
// Reset() and Play() clear the engine's log lines, which would otherwise pile up over thousands of probe shots.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace eng {
class World;
}

namespace golf {
class BallBehaviour;
class triggerControl;
}  // namespace golf

namespace golf::courses {

struct ShotAim {
    eng::Vector3 direction{0, 0, 1};  // horizontal direction of the shot; normalised by the ball
    float value = 0.5f;               // shot value 0..1, as the aiming widget hands it to the ball
};

enum class ShotOutcome {
    Holed,        // the cup's trigger took the ball
    Rested,       // the ball's stop rule fired with the ball on the course
    OutOfBounds,  // the ball fell out; it is back where the shot was taken
    TimedOut,     // none of those within the time allowed
};
const char* ToString(ShotOutcome outcome);

struct ShotResult {
    ShotOutcome outcome = ShotOutcome::TimedOut;
    eng::Vector3 position{0, 0, 0};  // where the ball is when the outcome is known
    double shotTime = 0;             // moment the shot was taken
    double endTime = 0;              // moment the outcome was known
};

class ShotSimulator {
public:
    static constexpr float kFrameTime = 1.0f / 60;  // the game's frame time

    // `course` is a registered course resource. Check ok() before use.
    explicit ShotSimulator(std::string course, float frameTime = kFrameTime);
    ~ShotSimulator();
    ShotSimulator(const ShotSimulator&) = delete;
    ShotSimulator& operator=(const ShotSimulator&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& course() const { return course_; }
    float frameTime() const { return frameTime_; }

    // A fresh world with the hole just loaded and the ball at rest on the tee.
    void Reset();
    // Frames until time() reaches `moment` (nothing when it already has).
    void WaitUntil(double moment);
    // Physics steps and frames line up again every stepPeriod() frames (6 for frames of 1/60 s against steps of
    // 0.02 s), so where a shot falls in that cycle changes its outcome a little. AlignTo(f) steps (fewer than a
    // period of) frames until time() sits where moment f would in the cycle, so a probe shot from a world that has
    // run for a while plays as it would at its own moment in a fresh one.
    int stepPeriod() const { return stepPeriod_; }
    void AlignTo(int64_t moment);
    // The ball at rest and unturned at `position` (its centre); a fall out of bounds brings it back here.
    void PlaceBall(const eng::Vector3& position);

    // Takes the shot now and steps until its outcome is known or `maxSeconds` have passed. The ball must be at rest.
    ShotResult Play(const ShotAim& aim, double maxSeconds = 40);

    double time() const;
    int frame() const;
    eng::Vector3 tee() const { return tee_; }
    eng::Vector3 cup() const { return cup_; }
    eng::Vector3 ball() const;
    eng::World& world() { return *world_; }

private:
    void Frame();

    std::string course_;
    float frameTime_;
    std::string error_;
    std::unique_ptr<eng::World> world_;
    BallBehaviour* ball_ = nullptr;
    triggerControl* cupTrigger_ = nullptr;
    eng::Vector3 tee_{0, 0, 0};
    eng::Vector3 cup_{0, 0, 0};
    double loadTime_ = 0;
    long loadFrame_ = 0;
    bool stopped_ = false;
    int stepPeriod_ = 1;
};

}  // namespace golf::courses
