/*
 * Drives the player's ball like a bot. Attach puts the component on the ball, Update watches for a
 * ball at rest in a running hole, and TakeShot waits, aims and shoots. The flag aiming_ keeps the
 * two from overlapping, while holeOver_ parks the component between the holes of a match.
 */
#include "game/bots/BotAutoplay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/bots/AI_Target.h"
#include "game/bots/AI_Zone.h"
#include "game/bots/BotAiming.h"
#include "game/match/MatchController.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/input/GameInputController.h"
#include "game/play/level/GameController.h"
#include "game/play/level/Level.h"

namespace golf {

BotAutoplay* BotAutoplay::Attach(eng::World& world, int band, bool wholeMatch, std::string* error) {
    const auto& table = GolfBotData::Table();
    if (band < 0 || band >= int(table.size())) {
        *error = "band " + std::to_string(band) + " is outside the skill table 0.." + std::to_string(table.size() - 1);
        return nullptr;
    }
    BallBehaviour* ball = BallBehaviour::LocalPlayerInstance;
    if (!ball || &ball->world() != &world) {
        *error = "the scene has no player ball";
        return nullptr;
    }
    // An earlier autoplay is removed first, so two of them never shoot the same ball.
    if (auto* old = ball->GetComponent<BotAutoplay>()) world.DestroyComponent(old);
    auto& autoplay = ball->gameObject().AddComponent<BotAutoplay>();
    autoplay.skill = table[size_t(band)];
    autoplay.wholeMatch = wholeMatch;
    return &autoplay;
}

void BotAutoplay::Start() {
    ball_ = GetComponent<BallBehaviour>();
    hole_ = Level::Instance;
}

bool BotAutoplay::HoleEnded() const {
    // The stored level is only compared, never followed, so it does no harm if that hole has been
    // unloaded.
    if (!ball_ || ball_->isInHole || Level::Instance != hole_) return true;
    // A single-player hole ends in the level controller: finished or failed.
    if (const auto* level = world().FindObjectOfType<GameController>())
        if (level->finishIsActive || level->failIsActive()) return true;
    return ball_->matchType == BallBehaviour::PlayMode::Closest && shots_ > 0;
}

void BotAutoplay::Update() {
    if (aiming_) return;
    // While no level is loaded the component stays parked, since a null Instance is not taken for
    // a new hole.
    if (wholeMatch && holeOver_ && Level::Instance && Level::Instance != hole_) {
        // The match moved on to its next hole: play that one too.
        hole_ = Level::Instance;
        shots_ = 0;
        holeOver_ = false;
    }
    if (holeOver_) return;
    if (HoleEnded()) {
        eng::Log::Info("Autoplay: the hole ended after " + std::to_string(shots_) + " shots");
        holeOver_ = true;
        // Without a running match there is no next hole to wait for, so the component goes even
        // when wholeMatch is set.
        if (!wholeMatch || !MatchController::Instance) world().DestroyComponent(this);
        return;
    }
    // A kinematic body marks a ball that has come to rest; until then there is nothing to aim.
    if (!ball_->cachedRigidbody->isKinematic()) return;
    // No shot before the player could shoot: in a match, not before the hole is in play, as the bots.
    if (!GameInputController::IsEnabled) return;
    if (MatchController::Instance && !MatchController::Instance->gameEnabled) return;
    // Set before the coroutine starts, so the next Update cannot start a second shot during its
    // waits.
    aiming_ = true;
    StartCoroutine(TakeShot());
}

AI_Zone* BotAutoplay::ZoneOfBall() const {
    const eng::Vector3 p = ball_->transform().position();
    for (AI_Zone* zone : world().FindObjectsOfType<AI_Zone>())
        if (zone->Contains(p)) return zone;
    return nullptr;
}

eng::Coroutine BotAutoplay::TakeShot() {
    co_await eng::NextFrame();
    co_await eng::Wait(eng::Random::Range(0.7f, 1.7f));
    const eng::Vector3 from = ball_->transform().position();
    AI_Zone* zone = ZoneOfBall();
    AI_Target* target = zone ? BotAiming::PickTarget(zone->Targets()) : nullptr;
    eng::Vector3 to{0, 0, 0};
    float power = 1;
    if (target) {
        to = target->transform().position();
        power = BotAiming::HitPower(target->HitPower, skill.powerAccuracy);
    } else if (eng::GameObject* cup = BallBehaviour::FindHole()) {
        to = cup->transform().position();
    }
    // Point, power and direction are settled before the second wait, so the target is not touched
    // afterwards, when its hole may be gone.
    const eng::Vector3 direction = BotAiming::AimAdjust(BotAiming::ShotVector(from, to), skill.aimAccuracy);
    co_await eng::Wait(eng::Random::Range(0.3f, 1.2f));
    // Cleared ahead of the early return; otherwise Update would stay blocked and never notice the
    // end of the hole.
    aiming_ = false;
    if (HoleEnded() || eng::SqrMagnitude(direction) == 0) co_return;
    ball_->MakeShot({direction, power});
    ++shots_;
}

}  // namespace golf
