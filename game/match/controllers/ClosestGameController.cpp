#include "game/match/controllers/ClosestGameController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cameras/CameraHolder.h"
#include "game/cameras/CameraManager.h"
#include "game/match/MatchBot.h"
#include "game/match/controllers/ScoreText.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/PlayReports.h"
#include "game/profile/GolfInfo.h"

namespace golf {

namespace {
// A bot resting this close reads "Aced" on the list, yet ranks by its distance.
constexpr float kBotAcedBelow = 0.5f;
// The player's entry reads "Aced" only for the ball in the cup (-1).
constexpr float kPlayerAcedBelow = 0;
}  // namespace

// Every golfer reports once, so all six reports end the first hole.
ClosestGameController::ClosestGameController() : KnockoutController(6, SceneName) { Instance = this; }

ClosestGameController::~ClosestGameController() {
    if (Instance == this) Instance = nullptr;
}

void ClosestGameController::ConnectReports() {
    PlayReports::Of(world()).closestUpdateScore = [this](float score, bool isInHole) { UpdateScore(score, isInHole); };
}

void ClosestGameController::OnDisable() {
    PlayReports::Of(world()).closestUpdateScore = nullptr;
    KnockoutController::OnDisable();
}

std::string ClosestGameController::Shown(float score, float acedBelow) {
    return score < acedBelow ? "Aced" : eng::Format::Fixed(score, 2) + "ft";
}

void ClosestGameController::UpdateScore(const std::string& score, const std::string& botName, bool isInHole) {
    eng::Log::Info("In Hole Now Called by Bot " + botName + " and the score " + score);
    const float x = ParseReportedScore(score);
    MpPlayer* record = BotRecord(botName);
    if (!record || !Accept(*record)) return;
    record->hits = x;
    const int effect = record->holeEffect;
    ShowEntry(record->actorId, Shown(x, kBotAcedBelow));
    InHoleNow();
    if (isInHole) PlayHoleEffect(effect);
}

void ClosestGameController::UpdateScore(float score, bool isInHole) {
    eng::Log::Info("Im in the  Hole Now Called and the score " + eng::Format::Plain(score));
    MpPlayer* record = RecordOfSeat(0);
    if (!record || !Accept(*record)) return;
    if (isInHole) PlayHoleEffect(GolfInfo::CurrentHoleEffects());
    record->hits = score;
    ShowEntry(0, Shown(score, kPlayerAcedBelow));
    InHoleNow();
}

// Whoever has not reported is finished now; every golfer still reports once, so the count needs no correction.
void ClosestGameController::TimedOut() {
    HideTimer();
    timerTime = kKnockoutTimerSeconds;
    if (ballBehaviour && !ballBehaviour->isInHole) ballBehaviour->AfterHole();
    const std::vector<MatchBot*> bots = golfBots;
    for (MatchBot* bot : bots)
        if (bot) bot->CheckInHole();
}

bool ClosestGameController::RanksAbove(const MpPlayer& a, const MpPlayer& b) const { return a.hits < b.hits; }

void ClosestGameController::ResetCamera() {
    if (CameraManager::Instance && CameraManager::Instance->cameraHolder)
        CameraManager::Instance->cameraHolder->ResetCamera();
}

}  // namespace golf
