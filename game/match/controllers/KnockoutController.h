#pragma once
// What the race and the closest-to-the-pin controllers share: the golfers' records and list entries, the hole
// timer, the counting of reports that ends a hole, the knock-out of the last-placed golfer with the loser camera
// and the elimination effect, the next hole, the end of the match with its rewards and backend updates, the
// reward animation, both retries, the bird's-eye toggle and the pause rule. A mode supplies only how a report
// scores, how the records rank, what a time-out forces, how the camera resets and which scene a retry loads.
//
// A hole ends when `numberInHole` reaches `playerCount`; a golfer's report counts once per hole, and reports that
// arrive after the hole has ended (while the knock-out runs) are ignored.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/math/Math.h"
#include "game/match/MatchController.h"
#include "game/match/controllers/MpPlayer.h"
#include "game/match/standings/MatchStandings.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
namespace ui {
class NavigationGraph;
class Text;
}  // namespace ui
}  // namespace eng

namespace golf {

class BallBehaviour;
class CameraTargetControl;
class EliminationControl;
class EndPlayerEntry;
class HoleEffectControl;
class InitPlayerEntry;
struct MultiplayerControl;

class KnockoutController : public MatchController {
public:
    static constexpr float kKnockoutTimerSeconds = 25;
    static constexpr int kMatchHoles = 5;

    // ---- wired in the scene
    std::vector<InitPlayerEntry*> playerScore;  // index = seat
    eng::ui::NavigationGraph* myController = nullptr;
    eng::Animator* endViewAnimator = nullptr;
    const MultiplayerControl* controlData = nullptr;
    eng::ui::Text* timerText = nullptr;
    eng::GameObject* timerObject = nullptr;
    eng::ui::Text *crownText = nullptr, *crownWonText = nullptr;
    eng::ui::Text *coinText = nullptr, *coinWonText = nullptr;
    eng::ui::Text *pointsText = nullptr, *pointsWonText = nullptr;
    eng::ui::Text* winPlaceText = nullptr;
    eng::GameObject* multiplierObject = nullptr;
    CameraTargetControl* loserCam = nullptr;
    // The effect players of the loaded hole: found there when first needed, let go of when the hole is replaced.
    EliminationControl* eliminationEffects = nullptr;
    HoleEffectControl* holeEffectsController = nullptr;
    BallBehaviour* ballBehaviour = nullptr;
    eng::Transform* levelParent = nullptr;    // where each hole's course goes: the camera rig's zone root
    std::vector<EndPlayerEntry*> endEntries;  // the end view's standings rows, top first

    // ---- state
    std::vector<MpPlayer> playerListEntries;
    int playerCount = 0;
    int numberInHole = 0;
    int holesPlayed = 0;
    int winAnimInt = 0;
    bool _isBird = false;
    float timerTime = 30;
    int64_t coinLong = 0;
    MatchStandings standings;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // ---- registration, by the lobby
    void AddPlayerList(const std::string& name, int avatatInt, int level) override;
    void AddBotToPlayerList(const std::string& botName, int botAvatar, int holeEffects, int botNumber) override;
    void SetBotLevel(int botNumber, int level) override;

    // ---- the hole
    void InHoleNow();
    void HoleFinishCheck();
    virtual void TimedOut() = 0;
    void RemoveBotArray(int botNumber);
    void StartLoad();
    void RestartBots();

    // ---- the end
    void UpdateUserData(int points);
    void StartFinishAnimator();
    void ShowEliminationView();

    // ---- buttons
    void BirdsEyeButton();
    void RetryMode();
    void RetryModeMultiplier();

    // The record of a seat; null when that golfer is not (or no longer) in the match.
    MpPlayer* RecordOfSeat(int seat);
    // The bot record a report by this name belongs to; seat 0 is never matched, so a bot named like the player
    // scores for itself.
    MpPlayer* BotRecord(const std::string& botName);
    // The records in ranking order, ties in registration order; the last one is knocked out.
    std::vector<MpPlayer> Ranking() const;

protected:
    KnockoutController(int startPlayerCount, const char* retryScene);

    // Whether a record ranks above another; the ranking is stable, so ties keep registration order.
    virtual bool RanksAbove(const MpPlayer& a, const MpPlayer& b) const = 0;
    virtual void ConnectReports() = 0;
    virtual void ResetCamera() = 0;

    // Counts a report of a record for this hole; false when it has been counted already or the hole is over.
    bool Accept(MpPlayer& record);
    void PlayHoleEffect(int effectNumber);
    void ShowEntry(int seat, const std::string& state);
    void HideTimer();

private:
    eng::Coroutine EliminatePlayer();
    eng::Coroutine EndClosest(int timeToShow, bool iWon);
    eng::Coroutine FinishAnimator();
    bool LoadHole(const std::string& name);
    void ApplyOutcome(bool iWon);
    void ShowBalances();
    bool PayRetryFee();
    void GoToNode(const std::string& node);

    const char* _retryScene;
    bool _holeOver = false;  // from the hole's end to the next hole's load
    bool _leaving = false;   // a retry or the pause has started a scene load
};

}  // namespace golf
