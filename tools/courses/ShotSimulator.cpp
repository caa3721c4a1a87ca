/*
 * Plays shots on one course in a world of its own, stepped frame by frame at a fixed frame time.
 * Reset builds the world, ball and course; Play shoots, then steps until the cup's trigger, the
 * ball's stop event or the time limit ends the shot. Times and frames count from the end of
 * loading. Callers must check ok() first, since the other methods use ball and cup pointers that a
 * failed setup leaves null.
 */
#include "tools/courses/ShotSimulator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/elements/triggerControl.h"
#include "game/play/level/GameStart.h"
#include "tools/courses/ShotGate.h"

namespace golf::courses {

const char* ToString(ShotOutcome outcome) {
    switch (outcome) {
        case ShotOutcome::Holed:
            return "holed";
        case ShotOutcome::Rested:
            return "rested";
        case ShotOutcome::OutOfBounds:
            return "out of bounds";
        case ShotOutcome::TimedOut:
            return "timed out";
    }
    return "?";
}

ShotSimulator::ShotSimulator(std::string course, float frameTime) : course_(std::move(course)), frameTime_(frameTime) {
    if (frameTime_ <= 0) {
        error_ = "frame time must be above 0";
        return;
    }
    // Finds the smallest number of frames that spans whole physics steps, for AlignTo. Frames of
    // 1/60 s with steps of 0.02 s give 6, since six frames last 0.1 s, or five steps.
    for (int n = 1; n <= 1000; ++n) {
        const double steps = double(n) * frameTime_ / eng::Time::fixedDeltaTime;
        if (std::fabs(steps - std::round(steps)) < 1e-4) {
            stepPeriod_ = n;
            break;
        }
    }
    if (!eng::Resources::Has(course_)) {
        error_ = "no course is called \"" + course_ + "\"";
        return;
    }
    Reset();
}

ShotSimulator::~ShotSimulator() { BallBehaviour::OnBallStopped.Remove(this); }

void ShotSimulator::Reset() {
    // The listener and the pointers into the old world go before the world does, so nothing refers
    // to objects that are gone.
    BallBehaviour::OnBallStopped.Remove(this);
    ball_ = nullptr;
    cupTrigger_ = nullptr;
    world_.reset();
    eng::Log::Clear();
    // A fresh store in memory for each world, so settings from an earlier run do not carry over.
    eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
    MatchInfo::Reset();
    MatchInfo::SetModeType = MatchInfo::ModeType::SinglePlayer;
    world_ = std::make_unique<eng::World>();
    // Must come before the course is built, as Instantiate is not told which world to use.
    world_->MakeCurrent();
    // The play scene makes the ball before the course; the same order gives the same physics world.
    ball_ = &BallFactory::Create(*world_, {0, BallBehaviour::kNormalScale / 2, 0});
    eng::GameObject* level = eng::Resources::Instantiate(course_);
    if (!level) {
        error_ = "course \"" + course_ + "\" could not be built";
        return;
    }
    level->SetActive(true);
    if (eng::Transform* tee = level->transform().Find(GameStart::TeeName)) tee_ = tee->position();
    if (eng::Transform* cup = level->transform().Find(GameStart::CupName)) {
        cup_ = cup->position();
        cupTrigger_ = cup->gameObject().GetComponent<triggerControl>();
    }
    if (!cupTrigger_) {
        error_ = "course \"" + course_ + "\" has no cup";
        return;
    }
    // Registered under this object's address, by which Reset and the destructor remove it again.
    BallBehaviour::OnBallStopped.Add(this, [this] { stopped_ = true; });
    PlaceBall(tee_);
    ball_->initPosition = tee_;
    loadTime_ = eng::Time::time;
    loadFrame_ = long(eng::Time::frameCount);
}

double ShotSimulator::time() const { return eng::Time::time - loadTime_; }
int ShotSimulator::frame() const { return int(eng::Time::frameCount - loadFrame_); }
eng::Vector3 ShotSimulator::ball() const { return ball_->transform().position(); }

void ShotSimulator::Frame() { world_->Step(frameTime_); }

void ShotSimulator::WaitUntil(double moment) {
    // Rounds to the nearest frame: 0.5 s at 0.02 s a frame is frame 25. A moment already past runs
    // no frames.
    const long frames = std::lround(moment / frameTime_);
    while (frame() < frames) Frame();
}

// The moment is a frame number. With a period of 6 and moment 4, frame 13 runs on to 16, where
// frames and physics steps stand to each other as they did at 4.
void ShotSimulator::AlignTo(int64_t moment) {
    while ((frame() - moment) % stepPeriod_ != 0) Frame();
}

void ShotSimulator::PlaceBall(const eng::Vector3& position) {
    // Unturned, as a fresh ball on the tee is: a spun-round ball rolls the same shot a hair differently.
    ball_->transform().SetRotation(eng::Euler(0, 0, 0));
    // The body holds a rotation of its own, so it is set along with the transform.
    ball_->cachedRigidbody->SetRotation(eng::Euler(0, 0, 0));
    ball_->ResetBallPosition(position);
    ball_->SetLastSafePosition(position);
    ball_->lowVelocityTimer = 0;
    ball_->hasFellOut = false;
    cupTrigger_->isInHole = false;
}

ShotResult ShotSimulator::Play(const ShotAim& aim, double maxSeconds) {
    ShotResult result;
    result.shotTime = time();
    eng::Log::Clear();
    // Cleared before the shot, or the end of the previous one would end this one on its first
    // frame.
    stopped_ = false;
    ball_->hasFellOut = false;
    cupTrigger_->isInHole = false;
    Shoot(aim.direction, aim.value);
    const double end = time() + maxSeconds;
    while (time() < end) {
        Frame();
        // Tested before the stop, so a ball that stops in the cup counts as holed. If time runs
        // out, the outcome keeps its initial value.
        if (cupTrigger_->isInHole) {
            result.outcome = ShotOutcome::Holed;
            break;
        }
        if (stopped_) {
            result.outcome = ball_->hasFellOut ? ShotOutcome::OutOfBounds : ShotOutcome::Rested;
            break;
        }
    }
    result.position = ball();
    result.endTime = time();
    // These two endings come without a stop event, and a ball still moving would ignore the next
    // shot. Placing it where it is makes it ready again; the result already holds the position and
    // time.
    if (result.outcome == ShotOutcome::Holed || result.outcome == ShotOutcome::TimedOut) PlaceBall(result.position);
    return result;
}

}  // namespace golf::courses
