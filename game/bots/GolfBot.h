#pragma once
// A computer golfer: a ball (tagged "ballbot") that aims and shoots by itself in a match. It learns its zone from
// the zone volumes, picks one of the zone's targets, spoils aim and power by its skill, and shoots with the same
// shot value and force rule as the player's ball. It notices its own stop, handles the cup and out of bounds, and
// reports its result for the hole to MatchController::Instance, keyed by botName.
//
// Race: it plays on until it holes out ("0") or the time-out stops it (its distance). Closest: one shot, one
// report (-1 in the cup; else its distance, doubled out of bounds or at the time-out). A zone without targets, or
// no zone even after the move to BotAiming::FallbackPoint(), aims straight at the cup with power 1.
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/math/Math.h"
#include "game/bots/GolfBotData.h"
#include "game/match/MatchBot.h"
#include "game/play/ball/Shot.h"
#include "game/play/elements/BotBall.h"

namespace eng {
class GameObject;
class Rigidbody;
class MeshRenderer;
}  // namespace eng

namespace golf {

class AI_Target;
class AI_Zone;

class GolfBot : public MatchBot, public BotBall {
public:
    static constexpr float LowVelocityLimit = 0.05f;      // squared speed below which the ball counts as slow
    static constexpr float LowVelocityTimerLimit = 1.5f;  // seconds of slowness that count as a stop

    // ---- tuned in the scene
    std::vector<GolfBotData> botData = GolfBotData::Table();
    eng::Prefab botTagTemplate;  // a BotUI; hung under the object tagged "PlayerUICanvas"
    eng::GameObject* ballMesh = nullptr;
    eng::Vector3 startPoint{0, 0, 0};
    bool botEnabled = false;
    eng::Rigidbody* cachedRigidbody = nullptr;
    std::vector<std::string> ballTexture;  // at least 16 skins
    eng::MeshRenderer* ballRenderer = nullptr;
    eng::GameObject* fireEffects = nullptr;
    eng::GameObject* iceEffects = nullptr;
    bool isInHole = false;  // finished the hole: in the cup, or stopped by the time-out

    // ---- engine callbacks
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- set-up, by the lobby right after spawning it at its tee slot
    void Initialize(const std::string& playerName, int botRank, int playerNumber);

    // ---- play
    // Enables the bot and starts the aiming sequence: one frame, 0.7-1.7 s, aim, then HitBall.
    void BallCanBeHit();
    AI_Target* SelectTarget();
    std::vector<AI_Target*> GetZoneTargets() const;
    // Whether a ray from the ball to the target (100 units at most, every layer but "AI_Zones") first meets a
    // collider tagged "AI_Target". Not used by the bot's own play.
    bool IsBallToTargetClear(const AI_Target& target) const;
    eng::Vector3 ShotVector(const AI_Target& target) const;
    eng::Vector3 BotAimAdjustVector(const AI_Target& target) const;
    // The target's HitPower with the power error, clamped to [0.1, 18]; 0 without a target.
    float CalculateHitPower(const AI_Target* target) const;
    float BotPowerAdjust(float basePower) const;
    // Shoots at the target after a further 0.3-1.2 s, if the target still exists then.
    void HitBall(AI_Target* target);
    // A shot while the ball moves (IsShot) or while the bot is disabled is ignored. A dead bot's ball is set free
    // but gets no force.
    void MakeShot(const Shot& shot);
    bool IsShot() const;

    // ---- ends of a shot
    void BallStopped();
    void BallInHole() override;
    void OutOfBounds() override;
    void CheckInHole() override;
    void RestartBot() override;
    void ResetBallPosition(const eng::Vector3& position);
    float CheckLengthFromHole(bool doubleAmount) const;
    void UpdateTexture(int textureInt);

    // ---- state
    AI_Zone* ActiveZone() const { return _activeZone; }
    void SetActiveZone(AI_Zone* zone) { _activeZone = zone; }
    eng::Vector3 LastSafePosition() const { return _lastSafePosition; }
    int botNumber() const { return _botNumber; }
    int minShotPower() const { return _minShotPower; }
    int maxShotPower() const { return _maxShotPower; }
    int textureNumber() const { return _textureNumber; }
    bool isClosest() const { return _isClosest; }
    eng::GameObject* uiTag() const { return _uiTag; }

private:
    eng::Coroutine StartOfPlay();
    eng::Coroutine AimingSequence();
    eng::Coroutine ScheduledShot(AI_Target* target);
    eng::Coroutine RestartSequence();
    // A target or zone fallback: straight at the cup with power 1.
    void ShootAtCup();
    void Report(const std::string& score, bool inHole) const;
    void StopSequences();
    void SetBallShown(bool shown);

    eng::GameObject* _uiTag = nullptr;
    eng::Vector3 _shotVector{0, 0, 1};
    AI_Zone* _lastSafeZone = nullptr;
    AI_Zone* _activeZone = nullptr;
    AI_Target* _pendingTarget = nullptr;
    eng::Vector3 _lastSafePosition{0, 0, 0};
    int _minShotPower = 50;
    int _maxShotPower = 200;
    int _botNumber = 1;
    float _lowVelocityTimer = 0;
    int _textureNumber = 0;
    bool _isClosest = false;
    bool _isOffCourse = false;
    bool _didNotFinish = false;
    eng::CoroutineId _aiming = 0;
    eng::CoroutineId _shot = 0;
    int _destroyListener = -1;
};

}  // namespace golf
