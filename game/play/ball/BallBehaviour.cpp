/*
 * Runs the player's ball from shot to result. MakeShot releases the body and pushes it; Update
 * then watches the speed until the ball has been slow for long enough and StopBall either readies
 * the next shot or, in closest mode, submits the distance. Holing out, leaving the course and
 * running out of time are the other ways a shot or a hole ends. A kinematic body means the ball is
 * parked, and isInHole means its result is settled, even when the ball never dropped. Scores and
 * booster use go out through PlayReports.
 */
#include "game/play/ball/BallBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/cameras/CameraManager.h"
#include "game/match/MatchInfo.h"
#include "game/play/PlayLayers.h"
#include "game/play/ball/AimingWidget.h"
#include "game/play/ball/MyExtensions.h"
#include "game/play/ball/PlayReports.h"
#include "game/play/elements/triggerControl.h"
#include "game/profile/GolfInfo.h"

namespace golf {

BallBehaviour* BallBehaviour::LocalPlayerInstance = nullptr;
eng::Event BallBehaviour::OnBallStopped;
eng::Event BallBehaviour::OnBallShot;

namespace {
void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void BallBehaviour::Awake() {
    LocalPlayerInstance = this;
    // References that are already assigned are kept; only empty ones are looked up on this object.
    if (!cachedTransform) cachedTransform = &transform();
    if (!cachedRigidbody) cachedRigidbody = GetComponent<eng::Rigidbody>();
    // Half the collider's height plus a margin of 0.015, so the downward ray from the centre
    // reaches just past the ball's underside.
    if (auto* sphere = GetComponent<eng::SphereCollider>()) distanceToGround = sphere->bounds().extents.y + 0.015f;
    initPosition = cachedTransform->position();
    // Gives the out-of-bounds reset a valid position even before the first shot.
    _lastSafePosition = initPosition;
}

void BallBehaviour::Start() {
    switch (MatchInfo::SetModeType) {
        case MatchInfo::ModeType::SinglePlayer:
            matchType = PlayMode::Single;
            break;
        case MatchInfo::ModeType::Race:
            matchType = PlayMode::Race;
            break;
        case MatchInfo::ModeType::Closest:
            matchType = PlayMode::Closest;
            break;
    }
    UpdateTexture();
}

// Clears the instance only if it is still this ball, so destroying an old ball does not unset a
// newer one.
void BallBehaviour::OnDestroy() {
    if (LocalPlayerInstance == this) LocalPlayerInstance = nullptr;
}

void BallBehaviour::Update() {
    StopIfNeeded(eng::Time::deltaTime);
    TryToStopBallWithBooster();
}

// True for any speed above zero, so a ball that is still creeping also counts as shot.
bool BallBehaviour::IsShot() const { return cachedRigidbody && eng::SqrMagnitude(cachedRigidbody->velocity()) > 0; }

bool BallBehaviour::IsOnGround() const {
    // The ray skips the ball's own layer and the out-of-bounds volumes, which would otherwise be
    // taken for ground.
    const int mask = ~(eng::LayerMask::Of(golf::layers::Ball) | eng::LayerMask::Of(golf::layers::GameOverTrigger));
    eng::RaycastHit hit;
    return eng::Physics::Raycast(cachedTransform->position(), eng::vec3::down, distanceToGround, mask, hit);
}

void BallBehaviour::UpdateTexture() {
    const int skin = GolfInfo::CurrentBallSkin();
    // A skin number outside the texture list leaves the current texture in place.
    if (auto* renderer = GetComponent<eng::MeshRenderer>(); renderer && skin >= 0 && skin < int(ballTexture.size()))
        renderer->material.mainTexture = ballTexture[size_t(skin)];
    // Each effect is tied to one skin number, so at most one is on and changing skin turns the
    // previous one off.
    SetActive(fireEffects, skin == 4);
    SetActive(iceEffects, skin == 3);
    SetActive(waterEffects, skin == 20);
    SetActive(pooEffects, skin == 18);
    SetActive(discoEffects, skin == 17);
}

// Ignored while the ball is moving. A new shot clears the retry and out-of-bounds flags, which
// lets each of them happen once per shot.
void BallBehaviour::MakeShot(const Shot& shot) {
    if (IsShot()) return;
    hasRetry = false;
    hasFellOut = false;
    // Taken before the push, so a ball that goes out of bounds comes back to where this shot was
    // played.
    _lastSafePosition = cachedTransform->position();
    // A kinematic body does not respond to forces, so this has to come before AddForce.
    cachedRigidbody->SetKinematic(false);
    eng::Vector3 directionVector = shot.direction;
    // A chip tilts the direction by chipVector and normalizes it again, so the shot's power stays
    // governed by magnitude. It lasts for one shot, and its use is reported here, when it is
    // spent.
    if (isChip) {
        directionVector = eng::Normalized(directionVector + chipVector);
        PlayReports::Of(world()).BoosterWasUsed(BoostersInfo::BoosterType::chipBall);
    }
    isChip = false;
    // Interpolates between the two limits: a value of 0 gives minShotPower, 1 gives maxShotPower
    // and 0.5 the midpoint.
    const float magnitude = minShotPower + (maxShotPower - minShotPower) * shot.value;
    cachedRigidbody->AddForce(MyExtensions::Roundup(directionVector * magnitude, 4), eng::ForceMode::Force);
    OnBallShot.Raise();
}

// The speed must stay low without a break for longer than the limit; one faster frame starts the
// count again. This keeps a ball that slows briefly, such as at the top of a slope, from being
// stopped.
void BallBehaviour::StopIfNeeded(float frameSeconds) {
    // Compares the squared speed, so lowVelocityLimit is a squared value too: 0.04 would mean a
    // speed of 0.2.
    if (cachedRigidbody->isKinematic() || eng::SqrMagnitude(cachedRigidbody->velocity()) >= lowVelocityLimit) {
        lowVelocityTimer = 0;
        return;
    }
    lowVelocityTimer += frameSeconds;
    if (lowVelocityTimer <= lowVelocityTimerLimit) return;
    StopBall();
    // A stop booster still waiting for ground contact is dropped once the ball has come to rest by
    // itself.
    stopBallBoosterIsActive = false;
    lowVelocityTimer = 0;
}

// The booster takes effect on the first frame in which the ball touches ground, so one activated
// in flight waits for the landing.
void BallBehaviour::TryToStopBallWithBooster() {
    if (!stopBallBoosterIsActive || !IsOnGround()) return;
    stopBallBoosterIsActive = false;
    lowVelocityTimer = 0;
    StopBallByBooster(cachedTransform->position());
}

// In closest mode a stop ends the attempt: the distance is submitted, and neither the aiming
// widget nor OnBallStopped is triggered. The other modes go on to the next shot.
void BallBehaviour::StopBall() {
    if (matchType == PlayMode::Closest) {
        if (!isInHole) SubmitLength(CheckLengthFromHole());
        return;
    }
    StopBall(cachedTransform->position());
}

void BallBehaviour::StopBall(const eng::Vector3& position) {
    ResetBallPosition(position);
    if (shotSelector) shotSelector->ShowSelector(true);
    OnBallStopped.Raise();
}

// Sets the position on both the transform and the body so that they agree, then parks the ball
// until MakeShot releases it.
void BallBehaviour::ResetBallPosition(const eng::Vector3& position) {
    cachedTransform->SetPosition(position);
    cachedRigidbody->SetPosition(position);
    cachedRigidbody->SetKinematic(true);
}

// Counts once; isInHole blocks repeats until RepositionToStartPoint clears it.
void BallBehaviour::BallInHole() {
    if (isInHole) return;
    cachedTransform->SetLocalScale(eng::vec3::zero);
    isInHole = true;
    if (CameraManager::Instance) CameraManager::Instance->shouldRotate = false;
    cachedRigidbody->SetKinematic(true);
    // A race reports 0, the distance left. Closest mode reports -1, which ranks below any real
    // distance and cannot be confused with one.
    if (matchType == PlayMode::Race) PlayReports::Of(world()).RaceUpdateScore(0);
    if (matchType == PlayMode::Closest) PlayReports::Of(world()).ClosestUpdateScore(-1, true);
}

// The flag stays set until the next shot, so touching several boundary volumes costs one penalty.
void BallBehaviour::OutOfBounds() {
    if (hasFellOut) return;
    hasFellOut = true;
    cachedRigidbody->SetKinematic(true);
    cachedRigidbody->SetVelocity(eng::vec3::zero);
    switch (matchType) {
        case PlayMode::Race:
            if (CameraManager::Instance) CameraManager::Instance->ResetShotCamera();
            break;
        case PlayMode::Single:
            PlayReports::Of(world()).PenaltyStroke();
            if (CameraManager::Instance) CameraManager::Instance->ResetShotCamera();
            ShowPopUp("Penalty: +1 Shot");
            break;
        case PlayMode::Closest:
            ShowPopUp("Penalty: 2x Length from Hole");
            // A ball 3.5 from the cup is submitted as 7. The attempt is over, so the ball is not
            // brought back for another shot.
            SubmitLength(2 * CheckLengthFromHole());
            return;
    }
    // Has to come before StopBall, which parks the ball wherever the transform is at that moment.
    ResetBallPosition(_lastSafePosition);
    StopBall();
}

// A ball whose result is already settled is left alone, so its score is not replaced by a
// distance.
void BallBehaviour::CheckHasFinished() {
    if (!isInHole) AfterHole();
}

void BallBehaviour::AfterHole() {
    cachedRigidbody->SetKinematic(true);
    if (matchType == PlayMode::Race) PlayReports::Of(world()).RaceUpdateScore(CheckLengthFromHole());
    // A closest-to-the-pin time-out counts the plain distance, as a stop would.
    if (matchType == PlayMode::Closest) SubmitLength(CheckLengthFromHole());
}

// Sets isInHole although the ball did not drop, so later stops or hole triggers cannot submit a
// second result.
void BallBehaviour::SubmitLength(float dist) {
    if (isInHole) return;
    isInHole = true;
    PlayReports::Of(world()).ClosestUpdateScore(dist, false);
}

float BallBehaviour::CheckLengthFromHole() const {
    eng::GameObject* cup = FindHole();
    return cup ? eng::Distance(cup->transform().position(), cachedTransform->position()) : 0.0f;
}

// Finds the cup through its triggerControl component, and returns null when there is no current
// world or no such component in it. Callers treat null as a distance of 0.
eng::GameObject* BallBehaviour::FindHole() {
    eng::World* world = eng::World::CurrentOrNull();
    triggerControl* cup = world ? world->FindObjectOfType<triggerControl>() : nullptr;
    return cup ? &cup->gameObject() : nullptr;
}

void BallBehaviour::ShowPopUp(const std::string& popUpTitle) {
    if (auto* popup = eng::ui::Popups::Get(PopUpName)) {
        popup->SetLabels({popUpTitle});
        popup->Show();
    }
}

// Prepares the ball for a new hole: the size hidden by BallInHole returns, and clearing isInHole
// lets it score again.
void BallBehaviour::RepositionToStartPoint() {
    ResetBallPosition(initPosition);
    cachedTransform->SetLocalScale(eng::Vector3(kNormalScale));
    isInHole = false;
    if (shotSelector) shotSelector->ShowSelector(true);
}

// Parks the ball at the start and hides it. Unlike RepositionToStartPoint it leaves isInHole as it
// is and does not bring back the aiming widget.
void BallBehaviour::RepositionToDeathPoint() {
    ResetBallPosition(initPosition);
    cachedTransform->SetLocalScale(eng::vec3::zero);
}

void BallBehaviour::ShowArrow(bool shouldShow) {
    if (shotSelector) shotSelector->ShowSelector(shouldShow);
}

// Only arms the booster and reports its use; TryToStopBallWithBooster does the stopping.
void BallBehaviour::ActivateStopBallBooster() {
    stopBallBoosterIsActive = true;
    PlayReports::Of(world()).BoosterWasUsed(BoostersInfo::BoosterType::stopBall);
}

void BallBehaviour::StopBallByBooster(const eng::Vector3& stopPosition) {
    cachedRigidbody->SetVelocity(eng::vec3::zero);
    cachedTransform->SetPosition(stopPosition);
    cachedRigidbody->SetPosition(stopPosition);
}

void BallBehaviour::ActivateSpeedUpBooster() {
    PlayReports::Of(world()).BoosterWasUsed(BoostersInfo::BoosterType::speedBoost);
    SpeedUpBall();
}

// Adds a fixed amount of speed along the current direction. With a velocity of (3, 0, 0) and a
// power of 2 the result is (5, 0, 0).
void BallBehaviour::SpeedUpBall() {
    const eng::Vector3 v = cachedRigidbody->velocity();
    SpeedUpBallByBooster(cachedTransform->position(), v + eng::Normalized(v) * speedBoosterPower);
}

void BallBehaviour::SpeedUpBallByBooster(const eng::Vector3& startPosition, const eng::Vector3& newVelocity) {
    cachedTransform->SetPosition(startPosition);
    cachedRigidbody->SetPosition(startPosition);
    cachedRigidbody->SetVelocity(newVelocity);
}

// Works once per shot, since hasRetry is cleared by the next MakeShot.
void BallBehaviour::ActiveRestartBooster() {
    if (hasRetry) return;
    hasRetry = true;
    if (CameraManager::Instance) CameraManager::Instance->ResetShotCamera();
    PlayReports::Of(world()).BoosterWasUsed(BoostersInfo::BoosterType::restart);
    RestartBall();
}

// Moves the ball back to where the last shot was played, in single-player mode only.
void BallBehaviour::RestartBall() {
    if (matchType != PlayMode::Single) return;
    cachedTransform->SetPosition(_lastSafePosition);
    cachedRigidbody->SetPosition(_lastSafePosition);
}

}  // namespace golf
