#include "game/play/shot/SolutionPlayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/ball/BallBehaviour.h"

namespace golf {

SolutionPlayer::SolutionPlayer(SolutionData solution, int64_t loadFrame, ShotFunction shoot)
    : solution_(std::move(solution)), loadFrame_(loadFrame), shoot_(std::move(shoot)) {}

int64_t SolutionPlayer::DueFrame(size_t i) const {
    return std::llround(solution_.strokes[i].at / double(solution_.frameTime));
}

SolutionPlayer::State SolutionPlayer::BeforeFrame() {
    if (next_ >= solution_.strokes.size()) return State::Done;
    if (eng::Time::frameCount - loadFrame_ < DueFrame(next_)) return State::Waiting;
    // A ball at rest is frozen; one still rolling (or not yet frozen after a stop) would ignore the shot.
    BallBehaviour* ball = BallBehaviour::LocalPlayerInstance;
    if (!ball || !ball->cachedRigidbody || !ball->cachedRigidbody->isKinematic() || ball->IsShot())
        return State::Waiting;
    const SolutionStroke& stroke = solution_.strokes[next_];
    if (!shoot_(stroke.direction, stroke.value)) return State::Waiting;
    ++next_;
    return State::Shot;
}

}  // namespace golf
