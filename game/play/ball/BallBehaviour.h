#pragma once
// The player's golf ball. The shot input launches it with a force; it decides itself when it has come to rest and
// applies the rules of single-player, race and closest-to-the-pin play at a shot, a stop, the cup, a fall out of
// bounds and a match time-out. Shots and stops are announced through two static events; penalties, results and
// booster uses go to the scene's controllers through the world's PlayReports.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "game/play/ball/Shot.h"

namespace eng {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace eng

namespace golf {

class AimingWidget;

class BallBehaviour : public eng::Component {
public:
    enum class PlayMode { Closest = 0, Single = 1, Race = 2 };

    static constexpr const char* PopUpName = "OutOfBounds";
    static constexpr float kNormalScale = 0.22f;

    // The one player ball of the scene; the last one created wins. Null when none is alive.
    static BallBehaviour* LocalPlayerInstance;
    static eng::Event OnBallStopped;
    static eng::Event OnBallShot;

    // ---- tuned in the scene
    PlayMode matchType = PlayMode::Single;
    eng::Vector3 chipVector{0, 1, 0};
    float speedBoosterPower = 3;
    float minShotPower = 50;
    float maxShotPower = 200;
    AimingWidget* shotSelector = nullptr;  // the ShotSelector over the ball
    std::vector<std::string> ballTexture;  // main texture name per ball skin number
    eng::GameObject* fireEffects = nullptr;
    eng::GameObject* iceEffects = nullptr;
    eng::GameObject* discoEffects = nullptr;
    eng::GameObject* pooEffects = nullptr;
    eng::GameObject* waterEffects = nullptr;
    eng::Transform* cachedTransform = nullptr;  // taken from the object when not wired
    eng::Rigidbody* cachedRigidbody = nullptr;  // taken from the object when not wired

    float lowVelocityLimit = 0.05f;
    float lowVelocityTimer = 0;
    float lowVelocityTimerLimit = 2;
    bool stopBallBoosterIsActive = false;
    float distanceToGround = 0;
    bool hasRetry = false;
    bool hasFellOut = false;
    bool isInHole = false;
    eng::Vector3 initPosition{0, 0, 0};
    bool isChip = false;

    // ---- engine callbacks
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- properties
    bool IsShot() const;
    bool IsOnGround() const;
    eng::Vector3 LastSafePosition() const { return _lastSafePosition; }
    void SetLastSafePosition(const eng::Vector3& p) { _lastSafePosition = p; }

    // ---- operations called by other components
    // Launches the ball along shot.direction (a unit vector). A shot while the ball still moves (IsShot) is
    // ignored: nothing changes and OnBallShot is not raised.
    void MakeShot(const Shot& shot);
    void BallInHole();
    void OutOfBounds();
    void CheckHasFinished();
    void AfterHole();
    void RepositionToStartPoint();
    void RepositionToDeathPoint();
    void ActivateStopBallBooster();
    void ActivateSpeedUpBooster();
    void ActiveRestartBooster();
    void ShowArrow(bool shouldShow);

    // ---- internal operations, public for the level flow and tests
    void UpdateTexture();
    void StopIfNeeded(float frameSeconds);
    void TryToStopBallWithBooster();
    void StopBall();
    void StopBall(const eng::Vector3& position);
    void ResetBallPosition(const eng::Vector3& position);
    void StopBallByBooster(const eng::Vector3& stopPosition);
    void SpeedUpBall();
    void SpeedUpBallByBooster(const eng::Vector3& startPosition, const eng::Vector3& newVelocity);
    void RestartBall();
    void SubmitLength(float dist);
    float CheckLengthFromHole() const;
    // The scene's one cup (triggerControl), whose position is the hole; null without a course.
    static eng::GameObject* FindHole();
    void ShowPopUp(const std::string& popUpTitle);

private:
    eng::Vector3 _lastSafePosition{0, 0, 0};
};

}  // namespace golf
