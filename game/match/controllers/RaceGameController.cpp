/*
 * Scores the race. Bots report by name with text and the player's ball reports a number through
 * PlayReports; either way the record must pass Accept before its score is written and InHoleNow is
 * told. TimedOut makes the remaining golfers report through the same paths. The PlayReports
 * callbacks capture this controller, so OnDisable clears them.
 */
#include "game/match/controllers/RaceGameController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cameras/CameraManager.h"
#include "game/match/MatchBot.h"
#include "game/match/controllers/ScoreText.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/PlayReports.h"
#include "game/profile/GolfInfo.h"

namespace golf {

// All but one finishing ends the hole: five of six at the start.
RaceGameController::RaceGameController() : KnockoutController(5, SceneName) { Instance = this; }

// The test keeps a controller that is destroyed after its successor was built from clearing the
// successor's pointer.
RaceGameController::~RaceGameController() {
    if (Instance == this) Instance = nullptr;
}

void RaceGameController::ConnectReports() {
    PlayReports& reports = PlayReports::Of(world());
    reports.raceTimeLimit = [this](float seconds) { timerTime = seconds; };
    reports.raceUpdateScore = [this](float score) { UpdateScore(score); };
}

void RaceGameController::OnDisable() {
    PlayReports& reports = PlayReports::Of(world());
    reports.raceTimeLimit = nullptr;
    reports.raceUpdateScore = nullptr;
    KnockoutController::OnDisable();
}

void RaceGameController::UpdateScore(const std::string& score, const std::string& botName, bool) {
    eng::Log::Info("In Hole Now Called by Bot " + botName + " and the score " + score);
    MpPlayer* record = BotRecord(botName);
    // Accept runs before any write, so a repeated or late report leaves the recorded score as it
    // was.
    if (!record || !Accept(*record)) return;
    record->hits = ParseReportedScore(score);
    record->holes += 1;
    ShowEntry(record->actorId, "In Hole");
    PlayHoleEffect(record->holeEffect);
    InHoleNow();
}

void RaceGameController::UpdateScore(float score) {
    eng::Log::Info("Im in the  Hole Now Called and the score " + eng::Format::Plain(score));
    MpPlayer* record = RecordOfSeat(0);
    if (!record || !Accept(*record)) return;
    PlayHoleEffect(GolfInfo::CurrentHoleEffects());
    record->hits = score;
    record->holes += 1;
    ShowEntry(0, "In Hole");
    InHoleNow();
}

// Everyone still playing reports a distance; the count was one short of the finishers, so the last forced report
// ends the hole.
void RaceGameController::TimedOut() {
    HideTimer();
    // With a count of five to reach and three of six golfers in, 3 drops to 2 and the three forced
    // reports bring it to 5.
    --numberInHole;
    if (ballBehaviour) ballBehaviour->CheckHasFinished();
    // A copy, so a report that changes golfBots during the loop cannot invalidate the iteration.
    const std::vector<MatchBot*> bots = golfBots;
    for (MatchBot* bot : bots)
        if (bot) bot->CheckInHole();
}

bool RaceGameController::RanksAbove(const MpPlayer& a, const MpPlayer& b) const {
    // A golfer who has not reported can still have hits at its initial 0, which equals a holed
    // ball; comparing holes first ranks that golfer below the finishers.
    if (a.holes != b.holes) return a.holes > b.holes;
    return a.hits < b.hits;
}

void RaceGameController::ResetCamera() {
    if (CameraManager::Instance) CameraManager::Instance->ResetCamera();
}

}  // namespace golf
