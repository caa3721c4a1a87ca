/*
 * Runs a knockout match from seating to payout. Each accepted report raises a count; when it
 * equals the golfers still in, the last in the ranking is eliminated by a coroutine, which then
 * loads the next hole or ends the match. The derived mode supplies the ranking, the report wiring
 * and the time-out handling. Seat 0 is the player, and that number links records, list lines,
 * standings and ball names. Flags for a finished hole and for leaving keep late reports and
 * repeated presses from acting twice.
 */
#include "game/match/controllers/KnockoutController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popups.h"
#include "engine/ui/kit/SceneLoader.h"
#include "game/backend/BackendManager.h"
#include "game/cameras/BirdsEyeControl.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraTargetControl.h"
#include "game/match/MatchBot.h"
#include "game/match/MatchInfo.h"
#include "game/match/MultiplayerControl.h"
#include "game/match/controllers/InitPlayerEntry.h"
#include "game/match/controllers/MatchOutcome.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/elements/EliminationControl.h"
#include "game/play/elements/HoleEffectControl.h"
#include "game/play/input/GameInputController.h"
#include "game/play/level/Level.h"
#include "game/play/level/LevelAds.h"
#include "game/profile/GolfInfo.h"

namespace golf {

namespace {
// Screen references may be unset, so these helpers skip a null target.
void SetText(eng::ui::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}
void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Balls are looked up in the world by this name: a golfer "Bot" in seat 2 has the ball "Bot_2".
std::string BallName(const MpPlayer& record) { return record.pseudo + "_" + std::to_string(record.actorId); }
// Gives "+5" for 5, "-3" for -3 and "+0" for 0.
std::string Signed(int amount) { return (amount < 0 ? "-" : "+") + std::to_string(std::abs(amount)); }
}  // namespace

// The count is the number of reports that ends the first hole, and drops by one with each bot
// knocked out.
KnockoutController::KnockoutController(int startPlayerCount, const char* retryScene) : _retryScene(retryScene) {
    playerCount = startPlayerCount;
}

void KnockoutController::OnEnable() {
    SetActive(multiplierObject, MatchInfo::AdMultiplier == 2);
    // A balance that cannot be read shows as 0; the stored value is not touched.
    coinLong = GolfInfo::Cash().value_or(0);
    ShowBalances();
    ConnectReports();
}

// Stops a pending elimination or ending from resuming on a disabled controller.
void KnockoutController::OnDisable() { StopAllCoroutines(); }

void KnockoutController::ShowBalances() {
    SetText(crownText, eng::Format::Plain(GolfInfo::CrownAmount()));
    SetText(coinText, eng::Format::Plain(coinLong));
    SetText(pointsText, eng::Format::Plain(GolfInfo::XPoint()) + "/" + eng::Format::Plain(GolfInfo::MaxPoint()));
}

// ---- registration

void KnockoutController::AddPlayerList(const std::string& name, int avatatInt, int level) {
    if (!playerScore.empty() && playerScore[0]) playerScore[0]->Initialize(name, avatatInt);
    playerListEntries.push_back({.pseudo = name, .actorId = 0});
    standings.Seat(0, name, avatatInt, level);
}

void KnockoutController::AddBotToPlayerList(const std::string& botName, int botAvatar, int holeEffects, int botNumber) {
    // Seat 0 marks the player throughout, so a bot there would be taken for the player when
    // knocked out.
    if (botNumber <= 0) {
        eng::Log::Error("A bot cannot take seat " + std::to_string(botNumber) + ": " + botName);
        return;
    }
    // A bot without a line on the screen still gets its record and standing.
    if (size_t(botNumber) < playerScore.size() && playerScore[size_t(botNumber)])
        playerScore[size_t(botNumber)]->Initialize(botName, botAvatar);
    playerListEntries.push_back({.pseudo = botName, .holeEffect = holeEffects, .actorId = botNumber});
    standings.Seat(botNumber, botName, botAvatar, 0);
}

void KnockoutController::SetBotLevel(int botNumber, int level) { standings.SetLevel(botNumber, level); }

MpPlayer* KnockoutController::RecordOfSeat(int seat) {
    // Returns null for a bot already knocked out, since its record is erased.
    for (MpPlayer& record : playerListEntries)
        if (record.actorId == seat) return &record;
    return nullptr;
}

MpPlayer* KnockoutController::BotRecord(const std::string& botName) {
    // Seat 0 is skipped, so a bot with the player's name does not reach the player's record.
    for (MpPlayer& record : playerListEntries)
        if (record.actorId != 0 && record.pseudo == botName) return &record;
    return nullptr;
}

std::vector<MpPlayer> KnockoutController::Ranking() const {
    std::vector<MpPlayer> order = playerListEntries;
    // Ties keep seating order: with distances 3, 7 and 7, the later seated of the two 7s comes
    // last and is knocked out.
    std::stable_sort(order.begin(), order.end(),
                     [this](const MpPlayer& a, const MpPlayer& b) { return RanksAbove(a, b); });
    return order;
}

// ---- the hole

void KnockoutController::Update() {
    if (!gameEnabled) return;
    timerTime -= eng::Time::deltaTime;
    if (timerTime <= 0) {
        SetText(timerText, "0");
        // Cleared before the call, so the time-out runs once and not again on the next frame.
        gameEnabled = false;
        TimedOut();
        return;
    }
    if (timerTime > 10) {
        SetActive(timerObject, false);
        return;
    }
    SetActive(timerObject, true);
    // Halves round to even, as the countdown always has.
    SetText(timerText, eng::Format::Plain(int(std::nearbyint(timerTime))));
}

bool KnockoutController::Accept(MpPlayer& record) {
    // One report per golfer and hole: a repeat would raise the count and end the hole before the
    // others have finished.
    if (_holeOver || record.reported) {
        eng::Log::Warning("A second report for " + record.pseudo + " on this hole is ignored");
        return false;
    }
    record.reported = true;
    return true;
}

void KnockoutController::PlayHoleEffect(int effectNumber) {
    // Looked up once per course; LoadHole clears the pointer when the course changes.
    if (!holeEffectsController) holeEffectsController = world().FindObjectOfType<HoleEffectControl>();
    if (holeEffectsController) holeEffectsController->PlayEffects(effectNumber);
}

void KnockoutController::ShowEntry(int seat, const std::string& state) {
    if (seat >= 0 && size_t(seat) < playerScore.size() && playerScore[size_t(seat)])
        playerScore[size_t(seat)]->ShowState(state);
}

void KnockoutController::HideTimer() { SetActive(timerObject, false); }

void KnockoutController::InHoleNow() {
    ++numberInHole;
    eng::Log::Info("The number in hole is " + std::to_string(numberInHole));
    HoleFinishCheck();
}

void KnockoutController::HoleFinishCheck() {
    // With six golfers the sixth report ends the hole; after one bot is knocked out, the fifth
    // does.
    if (numberInHole != playerCount) return;
    // Closed before the coroutine starts, so a late report cannot change the ranking or start a
    // second elimination.
    _holeOver = true;
    gameEnabled = false;
    ++holesPlayed;
    eng::Log::Info("We should keep on going - " + std::to_string(holesPlayed));
    HideTimer();
    StartCoroutine(EliminatePlayer());
}

eng::Coroutine KnockoutController::EliminatePlayer() {
    // The ranking holds copies, so the loser's data stays valid after the record is erased below.
    const std::vector<MpPlayer> order = Ranking();
    if (order.empty()) co_return;
    const MpPlayer loser = order.back();
    const std::string ballName = BallName(loser);
    eng::GameObject* ball = world().Find(ballName);
    eng::Log::Info("The last place player is " + loser.pseudo);
    // A kinematic body is no longer moved by forces, so the ball stays put for the elimination
    // effect.
    if (ball)
        if (auto* body = ball->GetComponent<eng::Rigidbody>()) body->SetKinematic(true);
    const bool isBot = loser.actorId != 0;
    // A bot is flagged dead and followed by the loser camera; for the player the screen changes
    // instead.
    if (isBot) {
        for (MatchBot* bot : golfBots)
            if (bot && bot->botName == loser.pseudo) bot->botDead = true;
        if (loserCam && ball) {
            loserCam->SetTarget(&ball->transform());
            loserCam->gameObject().SetActive(true);
        }
    } else {
        GoToNode("KillHitNode");
    }
    co_await eng::Wait(2.0);
    // Looked up again after the wait, because the ball may have been destroyed meanwhile. Without
    // it the effect plays at the origin.
    ball = world().Find(ballName);
    if (!eliminationEffects) eliminationEffects = world().FindObjectOfType<EliminationControl>();
    if (eliminationEffects) eliminationEffects->EnableEffects(ball ? ball->transform().position() : eng::vec3::zero);
    co_await eng::Wait(0.1);
    standings.KnockedOut(loser.actorId, holesPlayed);
    // The player's elimination ends the match, so no further hole is loaded. The ball pointer is
    // dropped together with the ball.
    if (!isBot) {
        StartCoroutine(EndClosest(2, false));
        if ((ball = world().Find(ballName))) eng::GameObject::Destroy(ball);
        ballBehaviour = nullptr;
        co_return;
    }
    // Erasing shifts the later bots, so the loop stops right after the removal.
    for (size_t i = 0; i < golfBots.size(); ++i)
        if (golfBots[i] && golfBots[i]->botName == loser.pseudo) {
            RemoveBotArray(int(i));
            break;
        }
    if ((ball = world().Find(ballName))) eng::GameObject::Destroy(ball);
    // Without this the golfer would still be ranked on the next hole.
    std::erase_if(playerListEntries, [&](const MpPlayer& r) { return r.actorId == loser.actorId; });
    // The list lines are not erased with the record, so a seat number still finds its own line.
    if (size_t(loser.actorId) < playerScore.size() && playerScore[size_t(loser.actorId)])
        playerScore[size_t(loser.actorId)]->LostOut();
    if (CameraManager::Instance) CameraManager::Instance->shouldRotate = false;
    gameEnabled = false;
    HideTimer();
    timerTime = kKnockoutTimerSeconds;
    // One report fewer is expected from now on; left unchanged, the next hole would not reach its
    // count.
    --playerCount;
    co_await eng::Wait(1.5);
    // The player is still in after the last hole, so the match is won.
    if (holesPlayed == kMatchHoles)
        StartCoroutine(EndClosest(2, true));
    else
        StartLoad();
}

void KnockoutController::RemoveBotArray(int botNumber) {
    if (botNumber >= 0 && size_t(botNumber) < golfBots.size()) golfBots.erase(golfBots.begin() + botNumber);
}

void KnockoutController::StartLoad() {
    // Prepares the next hole once the elimination is over: first the course, then the bots, then
    // the reports and list lines. The clock is enabled only after the course has loaded.
    numberInHole = 0;
    if (loserCam) loserCam->gameObject().SetActive(false);
    // The number of holes played is also the index of the next one: after the first hole it is 1,
    // the second entry.
    if (size_t(holesPlayed) >= MatchInfo::tournamentMatches.size() ||
        !LoadHole(MatchInfo::tournamentMatches[size_t(holesPlayed)])) {
        // Without its next hole the match cannot go on; it is abandoned as the pause abandons it.
        eng::Log::Error("The match has no hole " + std::to_string(holesPlayed + 1) + " to load");
        // Blocks the retry buttons while the menu loads.
        _leaving = true;
        eng::ui::SceneLoader::LoadAsync("MainMenu");
        return;
    }
    RestartBots();
    _holeOver = false;
    gameEnabled = true;
    GoToNode("PlayNode");
    for (InitPlayerEntry* entry : playerScore)
        if (entry) entry->BackToStart();
    // Clearing the reported flag matters most: with it set, Accept would refuse the golfer on the
    // new hole.
    for (MpPlayer& record : playerListEntries) {
        record.holes = 0;
        record.hits = 0;
        record.reported = false;
    }
    ResetCamera();
}

// The old course goes, the new one comes under the rig's zone root, and the player's ball goes back to the tee slot
// the lobby gave it.
bool KnockoutController::LoadHole(const std::string& name) {
    if (Level::Instance) eng::GameObject::Destroy(&Level::Instance->gameObject());
    // Both effect players come with the course and go with it.
    holeEffectsController = nullptr;
    eliminationEffects = nullptr;
    eng::GameObject* level = eng::Resources::Instantiate(name, levelParent);
    // A name that yields no course makes StartLoad abandon the match.
    if (!level) return false;
    level->SetActive(true);
    // A missing ball does not count as a failure; only the repositioning is skipped.
    if (!ballBehaviour) return true;
    ballBehaviour->RepositionToStartPoint();
    return true;
}

void KnockoutController::RestartBots() {
    for (MatchBot* bot : golfBots)
        if (bot) bot->RestartBot();
}

// ---- the end

eng::Coroutine KnockoutController::EndClosest(int timeToShow, bool iWon) {
    co_await eng::Wait(timeToShow);
    // Payout and standings come before the node change, so the finish view opens with its values
    // in place.
    ApplyOutcome(iWon);
    standings.Fill(endEntries);
    GoToNode("FinishNode");
}

void KnockoutController::ApplyOutcome(bool iWon) {
    const MultiplayerControl::Match* tier = controlData ? controlData->CurrentMatch() : nullptr;
    // With no tier, balances, points and the end animation number stay as they were; the finish
    // view still follows.
    if (!tier) {
        eng::Log::Error("No match tier " + std::to_string(MatchInfo::LastMatchId) + ": the match pays nothing");
        return;
    }
    const MatchOutcome outcome = MatchOutcome::For(iWon, holesPlayed, *tier, MatchInfo::AdMultiplier);
    winAnimInt = outcome.winAnimInt;
    // An empty text leaves the label as it is.
    if (!outcome.placeText.empty()) SetText(winPlaceText, outcome.placeText);
    if (outcome.coins > 0) {
        // A stored balance that does not parse is left as it is rather than overwritten.
        if (const auto total = GolfInfo::AddCash(outcome.coins)) coinLong = *total;
        SetText(coinWonText, "+" + eng::Format::Plain(int64_t(outcome.coins)));
    }
    // Trophies can be lost as well: 40 crowns with an outcome of -3 become 37, shown as "-3".
    if (outcome.trophies != 0) {
        GolfInfo::SetCrownAmount(GolfInfo::CrownAmount() + outcome.trophies);
        SetText(crownWonText, Signed(outcome.trophies));
    }
    BackendManager* backend = BackendManager::instance;
    // Only the backend calls depend on this; local balances change whether or not the player is
    // logged in.
    const bool online = backend && backend->IsClientLoggedIn();
    // Sends a new total, not the change, and ignores the reply. Does nothing when offline.
    auto writeTotal = [&](const std::string& key, int value) {
        if (online)
            backend->UpdateUserData(
                key, eng::Format::Plain(value), [] {}, [](const std::string&) {});
    };
    switch (outcome.kind) {
        case MatchOutcome::Kind::Win:
        case MatchOutcome::Kind::Last:
            if (outcome.kind == MatchOutcome::Kind::Last) eng::Log::Info("We can in last");
            GolfInfo::SetXPoint(GolfInfo::XPoint() + outcome.points);
            SetText(pointsWonText, "+" + eng::Format::Plain(outcome.points));
            if (online) {
                if (outcome.coins > 0) {
                    backend->AddCurrency("ST", outcome.coins);
                    backend->UpdateDailyLeaders(outcome.coins);
                }
                // The trophy call takes this match's change, while the crown total is written
                // separately below.
                backend->UpdateTrophy(outcome.trophies);
            }
            writeTotal("crown_balance", GolfInfo::CrownAmount());
            writeTotal("X_Points", GolfInfo::XPoint());
            break;
        case MatchOutcome::Kind::Second:
            if (online) {
                backend->AddCurrency("ST", outcome.coins);
                backend->UpdateDailyLeaders(outcome.coins);
            }
            UpdateUserData(outcome.points);
            break;
        case MatchOutcome::Kind::RunnerUp:
            UpdateUserData(outcome.points);
            break;
    }
    // Runs last so the labels show the balances after payout.
    ShowBalances();
}

// Points are stored locally before the login check, so a logged-out player keeps them. The backend
// gets the new total: 120 points plus 10 is sent as 130.
void KnockoutController::UpdateUserData(int points) {
    GolfInfo::SetXPoint(GolfInfo::XPoint() + points);
    SetText(pointsWonText, "+" + eng::Format::Plain(points));
    BackendManager* backend = BackendManager::instance;
    if (!backend || !backend->IsClientLoggedIn()) return;
    backend->UpdateUserData(
        "X_Points", eng::Format::Plain(GolfInfo::XPoint()), [] { eng::Log::Info("Successfully updated user data"); },
        [](const std::string& error) { eng::Log::Error("Got error updating user data: " + error); });
}

void KnockoutController::StartFinishAnimator() { StartCoroutine(FinishAnimator()); }

eng::Coroutine KnockoutController::FinishAnimator() {
    co_await eng::Wait(0.5);
    const std::string trigger = MatchOutcome::Trigger(winAnimInt);
    // An outcome number without a trigger leaves the end view unanimated.
    if (endViewAnimator && !trigger.empty()) endViewAnimator->SetTrigger(trigger);
}

void KnockoutController::ShowEliminationView() { GoToNode("EliminatedNode"); }

void KnockoutController::GoToNode(const std::string& node) {
    if (myController) myController->GoToNodeByName(node);
}

// ---- buttons

void KnockoutController::BirdsEyeButton() {
    eng::GameObject* cam = eng::GameObject::Find("BirdsEyeCam");
    auto* bird = cam ? cam->GetComponent<BirdsEyeControl>() : nullptr;
    // Without the camera nothing changes, so input is not switched off with no way back.
    if (!bird) return;
    if (_isBird) {
        bird->ActivateBird(false);
        GameInputController::IsEnabled = true;
        _isBird = false;
    } else {
        // Play input goes off before the view changes and comes back only after it is left, so the
        // two do not overlap.
        GameInputController::IsEnabled = false;
        bird->ActivateBird(true);
        _isBird = true;
    }
}

// Charges the entry fee for a new match, or says why not. A press while a retry is already leaving charges
// nothing more.
bool KnockoutController::PayRetryFee() {
    if (_leaving) return false;
    const MultiplayerControl::Match* tier = controlData ? controlData->CurrentMatch() : nullptr;
    if (!tier) {
        eng::Log::Error("No match tier " + std::to_string(MatchInfo::LastMatchId) + " to retry");
        return false;
    }
    // A balance equal to the fee is enough: 100 coins pay a fee of 100.
    if (coinLong < tier->entryFee) {
        eng::ui::Popups::Show("Popup2", {"Out of Coins", "Get More In The Store!"});
        return false;
    }
    const auto total = GolfInfo::SubtractCash(tier->entryFee);
    // If the subtraction fails, the shown balance and the backend stay untouched.
    if (!total) return false;
    coinLong = *total;
    ShowBalances();
    if (BackendManager::instance) BackendManager::instance->SubtractCurrency("ST", tier->entryFee);
    return true;
}

void KnockoutController::RetryMode() {
    if (_leaving) return;
    // The leaving flag is set only after payment, so a refused retry leaves the button usable.
    if (!PayRetryFee()) return;
    // A plain retry starts without a multiplier left over from the last match.
    MatchInfo::AdMultiplier = 1;
    _leaving = true;
    eng::ui::SceneLoader::LoadAsync(_retryScene);
}

// The video is asked for before the fee is taken: with none to show, the player keeps the coins.
void KnockoutController::RetryModeMultiplier() {
    if (_leaving) return;
    MatchInfo::AdMultiplier = 1;
    const MultiplayerControl::Match* tier = controlData ? controlData->CurrentMatch() : nullptr;
    // Tested before the video check, so a player short of coins is told about coins first. A
    // missing tier passes through to PayRetryFee, which logs it and refuses.
    if (tier && coinLong < tier->entryFee) {
        eng::ui::Popups::Show("Popup2", {"Out of Coins", "Get More In The Store!"});
        return;
    }
    LevelAds& ads = LevelAds::Of(world());
    if (!ads.RewardedReady()) {
        eng::ui::Popups::Show("Popup1", {"No Videos", "Sorry, No Videos are available!"});
        return;
    }
    if (!PayRetryFee()) return;
    // The zone is set before the video is shown, so the ad carries this purpose from its start.
    ads.adZone = "Multiplier";
    ads.ShowRewarded();
}

// Pausing abandons the match for the main menu; resuming only logs, as the leave has already
// begun.
void KnockoutController::OnApplicationPause(bool paused) {
    if (!paused) {
        eng::Log::Info("We are wide awake");
        return;
    }
    eng::Log::Info("We are changing the pause the game");
    eng::ui::Popups::Show("Popup1", {"Timed Out", "Life Moves Fast! Mini Golf Moves Faster!"});
    _leaving = true;
    // Stops the countdown, so no time-out fires while the menu loads.
    gameEnabled = false;
    eng::ui::SceneLoader::LoadAsync("MainMenu");
}

}  // namespace golf
