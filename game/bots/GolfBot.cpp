/*
 * Runs a bot's hole as a cycle. StartOfPlay waits for the match, BallCanBeHit starts the aiming,
 * HitBall schedules the shot and MakeShot applies the force; Update then detects the stop, and
 * BallStopped starts the next round or reports the result. The cup, out of bounds and the time-out
 * cut into this cycle. A kinematic body means a resting ball, and the ids _aiming and _shot let
 * StopSequences cancel whatever is pending.
 */
#include "game/bots/GolfBot.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/bots/AI_Target.h"
#include "game/bots/AI_Zone.h"
#include "game/bots/BotAiming.h"
#include "game/bots/BotUI.h"
#include "game/match/MatchController.h"
#include "game/match/MatchInfo.h"
#include "game/play/PlayLayers.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/MyExtensions.h"

namespace golf {

namespace {

void SetActive(eng::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

void GolfBot::Awake() {
    if (!cachedRigidbody) cachedRigidbody = GetComponent<eng::Rigidbody>();
    _lastSafePosition = transform().position();
    // Zones and targets go with their hole; a pointer to one must not outlive it.
    _destroyListener = world().AddDestroyListener([this](eng::GameObject& o) {
        if (_activeZone && &_activeZone->gameObject() == &o) _activeZone = nullptr;
        if (_lastSafeZone && &_lastSafeZone->gameObject() == &o) _lastSafeZone = nullptr;
        if (_pendingTarget && &_pendingTarget->gameObject() == &o) _pendingTarget = nullptr;
        if (_uiTag == &o) _uiTag = nullptr;
    });
}

void GolfBot::Start() { StartCoroutine(StartOfPlay()); }

void GolfBot::OnDestroy() {
    // The listener captures this bot, so it must not stay registered after the bot is gone.
    world().RemoveDestroyListener(_destroyListener);
    if (_uiTag) eng::GameObject::Destroy(_uiTag);
}

void GolfBot::Initialize(const std::string& playerName, int botRank, int playerNumber) {
    startPoint = transform().position();
    _lastSafePosition = startPoint;
    if (botRank < 0 || botRank >= int(botData.size())) {
        eng::Log::Error("GolfBot: skill index " + std::to_string(botRank) + " is outside the skill table of " +
                        std::to_string(botData.size()) + "; using the nearest");
        // In a table of 5, rank 9 becomes 4 and rank -1 becomes 0.
        botRank = std::clamp(botRank, 0, std::max(0, int(botData.size()) - 1));
    }
    _botNumber = botRank;
    // Each bot draws its own force limits, so the same shot value carries different bots' balls
    // differently far.
    _minShotPower = eng::Random::Range(45, 55);
    _maxShotPower = eng::Random::Range(180, 210);
    _textureNumber = eng::Random::Range(0, 16);
    gameObject().SetName(playerName + "_" + std::to_string(playerNumber));
    botName = playerName;
    if (botTagTemplate) {
        eng::GameObject* canvas = world().FindWithTag("PlayerUICanvas");
        if (!canvas) {
            eng::Log::Warning("GolfBot: no object tagged PlayerUICanvas for the name tag of " + playerName);
        } else {
            _uiTag = &eng::Instantiate(botTagTemplate, &canvas->transform());
            if (auto* tag = _uiTag->GetComponent<BotUI>()) tag->SetTarget(&transform(), playerName);
        }
    }
    UpdateTexture(_textureNumber);
}

eng::Coroutine GolfBot::StartOfPlay() {
    co_await eng::Until([] { return MatchController::Instance && MatchController::Instance->gameEnabled; });
    // Read after the wait, so a mode chosen at any time before the match is enabled still counts.
    _isClosest = MatchInfo::SetModeType == MatchInfo::ModeType::Closest;
    co_await eng::Wait(2);
    BallCanBeHit();
}

void GolfBot::Update() {
    if (!cachedRigidbody) return;
    // The limit is a squared speed: 0.05 means about 0.22 units per second. One faster frame
    // restarts the count, and a ball already at rest never counts as stopping again.
    if (cachedRigidbody->isKinematic() || eng::SqrMagnitude(cachedRigidbody->velocity()) >= LowVelocityLimit) {
        _lowVelocityTimer = 0;
        return;
    }
    _lowVelocityTimer += eng::Time::deltaTime;
    if (_lowVelocityTimer <= LowVelocityTimerLimit) return;
    _lowVelocityTimer = 0;
    // Frozen before the stop is handled; a ball left free would be reported as stopped again after
    // another 1.5 seconds.
    cachedRigidbody->SetKinematic(true);
    BallStopped();
}

void GolfBot::BallCanBeHit() {
    botEnabled = true;
    // IsShot takes any speed above zero as a moving ball, so leftover creep would make MakeShot
    // ignore the coming shot.
    if (cachedRigidbody) cachedRigidbody->SetVelocity(eng::vec3::zero);
    StopSequences();
    _aiming = StartCoroutine(AimingSequence());
}

eng::Coroutine GolfBot::AimingSequence() {
    eng::Log::Info("We are trying to find a zone 11111");
    co_await eng::NextFrame();
    if (!_activeZone) {
        eng::Log::Info("We are trying to find a zone 222");
        ResetBallPosition(BotAiming::FallbackPoint());
    }
    // Besides looking natural, the wait gives the zone at the fallback point time to register
    // itself through its trigger before a target is picked.
    co_await eng::Wait(eng::Random::Range(0.7f, 1.7f));
    if (AI_Target* target = SelectTarget()) {
        // Stored in the bot because ScheduledShot reads the direction after its own delay.
        _shotVector = BotAimAdjustVector(*target);
        HitBall(target);
    } else {
        ShootAtCup();
    }
}

void GolfBot::ShootAtCup() {
    eng::GameObject* cup = BallBehaviour::FindHole();
    eng::Log::Warning(gameObject().name() + ": no target to aim at, shooting at the cup");
    // Without a cup the aim point lies one unit along z, which still gives a usable direction.
    const eng::Vector3 to = cup ? cup->transform().position() : transform().position() + eng::Vector3{0, 0, 1};
    _shotVector = BotAiming::AimAdjust(BotAiming::ShotVector(transform().position(), to),
                                       botData[size_t(_botNumber)].aimAccuracy);
    HitBall(nullptr);
}

AI_Target* GolfBot::SelectTarget() { return BotAiming::PickTarget(GetZoneTargets()); }

std::vector<AI_Target*> GolfBot::GetZoneTargets() const {
    return _activeZone ? _activeZone->Targets() : std::vector<AI_Target*>{};
}

bool GolfBot::IsBallToTargetClear(const AI_Target& target) const {
    const eng::Vector3 from = transform().position();
    const eng::Vector3 to = target.transform().position() - from;
    // Zone volumes are masked out because the ball may lie inside one, which could block the ray
    // before it reaches the target.
    const int mask = ~eng::LayerMask::Of(layers::AIZones);
    eng::RaycastHit hit;
    // A ray that meets nothing counts as not clear.
    if (!eng::Physics::Raycast(from, to, 100, mask, hit, true) || !hit.collider) return false;
    return hit.collider->gameObject().CompareTag("AI_Target");
}

eng::Vector3 GolfBot::ShotVector(const AI_Target& target) const {
    return BotAiming::ShotVector(transform().position(), target.transform().position());
}

eng::Vector3 GolfBot::BotAimAdjustVector(const AI_Target& target) const {
    return BotAiming::AimAdjust(ShotVector(target), botData[size_t(_botNumber)].aimAccuracy);
}

float GolfBot::CalculateHitPower(const AI_Target* target) const {
    if (!target) return 0;
    return std::clamp(BotPowerAdjust(target->HitPower), BotAiming::kMinPower, BotAiming::kMaxPower);
}

float GolfBot::BotPowerAdjust(float basePower) const {
    return BotAiming::PowerAdjust(basePower, botData[size_t(_botNumber)].powerAccuracy);
}

void GolfBot::HitBall(AI_Target* target) {
    if (_shot) StopCoroutine(_shot);
    // The destroy listener nulls this pointer when the target goes, so ScheduledShot can compare
    // it with its own copy before following that copy.
    _pendingTarget = target;
    _shot = StartCoroutine(ScheduledShot(target));
}

eng::Coroutine GolfBot::ScheduledShot(AI_Target* target) {
    co_await eng::Wait(eng::Random::Range(0.3f, 1.2f));
    // This coroutine is about to end, so a later HitBall or StopSequences must not try to stop it
    // by its old id.
    _shot = 0;
    if (!target) {
        MakeShot({_shotVector, 1});
    } else if (_pendingTarget == target) {
        MakeShot({_shotVector, CalculateHitPower(target)});
    }
}

void GolfBot::MakeShot(const Shot& shot) {
    if (IsShot() || !botEnabled || !cachedRigidbody) return;
    // Zone and position are saved before the ball leaves, as OutOfBounds returns it to them.
    _lastSafeZone = _activeZone;
    // A kinematic body ignores forces, so it has to be freed before AddForce.
    cachedRigidbody->SetKinematic(false);
    _lastSafePosition = transform().position();
    // With limits 50 and 200, value 0 gives 50, 0.5 gives 125 and 1 gives 200; values above 1 go
    // past the upper limit.
    const float force = float(_minShotPower) + float(_maxShotPower - _minShotPower) * shot.value;
    if (!botDead) cachedRigidbody->AddForce(MyExtensions::Roundup(shot.direction * force, 4), eng::ForceMode::Force);
}

bool GolfBot::IsShot() const { return cachedRigidbody && eng::SqrMagnitude(cachedRigidbody->velocity()) > 0; }

void GolfBot::Report(const std::string& score, bool inHole) const {
    if (MatchController::Instance) MatchController::Instance->UpdateScore(score, botName, inHole);
}

void GolfBot::BallStopped() {
    if (!_isClosest) {
        if (!isInHole) BallCanBeHit();
        return;
    }
    // Clearing botEnabled at the first report keeps a later time-out from sending a second one for
    // the same shot.
    if (!botEnabled) return;
    botEnabled = false;
    const std::string& name = gameObject().name();
    // The time-out sets isInHole too, so _didNotFinish is what tells a real hole-out from it.
    if (isInHole && !_didNotFinish) {
        eng::Log::Info("The player is in the hole" + name);
        Report(eng::Format::Plain(-1), true);
    } else if (_isOffCourse) {
        // A ball lying 5 units from the cup reports 10 here, but 5 after a normal stop.
        eng::Log::Info("The player is out of bounds" + name);
        Report(eng::Format::Plain(CheckLengthFromHole(true)), false);
    } else if (_didNotFinish) {
        eng::Log::Info("The player did not finish" + name);
        Report(eng::Format::Plain(CheckLengthFromHole(true)), false);
    } else {
        eng::Log::Info("The player has stopped" + name);
        Report(eng::Format::Plain(CheckLengthFromHole(false)), false);
    }
}

void GolfBot::BallInHole() {
    if (isInHole) return;
    isInHole = true;
    // Closest reports through BallStopped, which needs botEnabled still set; a race reports
    // directly below and hides the ball.
    if (_isClosest) {
        if (cachedRigidbody) cachedRigidbody->SetKinematic(true);
        BallStopped();
        return;
    }
    botEnabled = false;
    SetBallShown(false);
    Report("0", true);
}

void GolfBot::OutOfBounds() {
    if (cachedRigidbody) cachedRigidbody->SetKinematic(true);
    if (_isClosest) {
        _isOffCourse = true;
        BallStopped();
        return;
    }
    if (!_lastSafeZone) {
        eng::Log::Error("For some reason the last safe zone is null");
    } else {
        // The ball may have rolled through other zones on its way out; the zone must match the
        // spot it is put back on.
        _activeZone = _lastSafeZone;
    }
    ResetBallPosition(_lastSafePosition);
    BallStopped();
}

// Ends the hole for a bot that has not holed out, whatever the name suggests. A bot already
// finished is left alone.
void GolfBot::CheckInHole() {
    eng::Log::Info("We are checking in the hole");
    if (isInHole) return;
    isInHole = true;
    _didNotFinish = true;
    if (cachedRigidbody) cachedRigidbody->SetKinematic(true);
    // Cancels a pending aim or shot, which could otherwise still fire after the result is in.
    StopSequences();
    if (_isClosest) {
        BallStopped();
    } else {
        Report(eng::Format::Plain(CheckLengthFromHole(false)), false);
    }
    // Must come after BallStopped, which sends no Closest report once the bot is disabled.
    botEnabled = false;
}

void GolfBot::RestartBot() {
    StopSequences();
    ResetBallPosition(startPoint);
    // The flags are cleared before play resumes, or the next Closest result would be judged by the
    // last one's ending.
    _isOffCourse = false;
    isInHole = false;
    _didNotFinish = false;
    SetBallShown(true);
    // Kept in _aiming so that StopSequences can cancel the two-second wait as well.
    _aiming = StartCoroutine(RestartSequence());
}

eng::Coroutine GolfBot::RestartSequence() {
    co_await eng::Wait(2);
    _aiming = 0;  // this sequence ends here; BallCanBeHit starts the next
    BallCanBeHit();
}

void GolfBot::ResetBallPosition(const eng::Vector3& position) {
    transform().SetPosition(position);
    if (cachedRigidbody) {
        // Transform and body are both moved, so physics does not carry on from the old place.
        cachedRigidbody->SetPosition(position);
        cachedRigidbody->SetKinematic(true);
    }
    _lastSafePosition = position;
}

float GolfBot::CheckLengthFromHole(bool doubleAmount) const {
    eng::GameObject* cup = BallBehaviour::FindHole();
    // Without a cup the distance is 0.
    const float d = cup ? eng::Distance(cup->transform().position(), transform().position()) : 0.0f;
    return doubleAmount ? 2 * d : d;
}

void GolfBot::UpdateTexture(int textureInt) {
    // An index outside the list leaves the skin as it is, while the effects below are still
    // updated.
    if (ballRenderer && textureInt >= 0 && textureInt < int(ballTexture.size()))
        ballRenderer->material.mainTexture = ballTexture[size_t(textureInt)];
    SetActive(fireEffects, textureInt == 4);
    SetActive(iceEffects, textureInt == 3);
}

void GolfBot::StopSequences() {
    if (_aiming) StopCoroutine(_aiming);
    if (_shot) StopCoroutine(_shot);
    _aiming = _shot = 0;
    // Forgetting the target along with the ids leaves no trace of the cancelled shot for the next
    // one.
    _pendingTarget = nullptr;
}

void GolfBot::SetBallShown(bool shown) {
    // Only the mesh and the tag are hidden; the ball's own object stays active, so its callbacks
    // and coroutines go on.
    SetActive(ballMesh, shown);
    SetActive(_uiTag, shown);
}

}  // namespace golf
