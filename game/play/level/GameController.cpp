/*
 * Runs a single-player hole from its start to its result: it counts strokes, rates them, pays the
 * stars and leads on to a retry, the map or the menu. The ball events and PlayReports callbacks
 * connected in OnEnable drive it, and GameOver turns stroke count and par into either PayOut or
 * Failed. Two flags guard the course of events: finishIsActive lets GameOver act once, and
 * _failIsActive marks a one-shot attempt that has failed and is not yet reset. The retry and
 * next-level buttons pass an ad check before a scene is loaded.
 */
#include "game/play/level/GameController.h"

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/SceneLoader.h"
#include "engine/ui/kit/View.h"
#include "game/backend/BackendManager.h"
#include "game/cameras/BirdsEyeControl.h"
#include "game/cameras/CameraHolder.h"
#include "game/map/LevelMapsUI.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/PlayReports.h"
#include "game/play/elements/HoleEffectControl.h"
#include "game/play/input/GameInputController.h"
#include "game/play/level/LevelAds.h"
#include "game/play/level/StarResult.h"
#include "game/profile/GolfInfo.h"
#include "game/profile/PrefKeys.h"

namespace golf {

namespace {
// Both helpers skip a null pointer, so a scene may leave panels and texts unconnected.
void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void SetText(eng::ui::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}
}  // namespace

void GameController::OnEnable() {
    levelNumber = MatchInfo::LevelIntLoad;
    // An unreadable balance is shown as 0; this is the display copy, and nothing is written back
    // here.
    coinLong = GolfInfo::Cash().value_or(0);
    BallBehaviour::OnBallShot.Add(this, [this] { BallShot(); });
    BallBehaviour::OnBallStopped.Add(this, [this] { OnBallStopped(); });
    PlayReports& reports = PlayReports::Of(world());
    // Each report is a single slot, so assigning replaces whatever was set before. The lambdas
    // capture this, which is why OnDisable must empty the slots.
    reports.penaltyStroke = [this] { OutOfBounds(); };
    reports.cupReached = [this] { GameOver(); };
    reports.levelPar = [this](int par) { SetPar(par); };
    SetAds();
    SetTexts();
}

void GameController::OnDisable() {
    BallBehaviour::OnBallShot.Remove(this);
    BallBehaviour::OnBallStopped.Remove(this);
    PlayReports& reports = PlayReports::Of(world());
    reports.penaltyStroke = nullptr;
    reports.cupReached = nullptr;
    reports.levelPar = nullptr;
}

// Counts level starts between interstitials. With a MatchInfo::AdNumber of 3, for example, stored
// counts 0, 1 and 2 show no ad and move up by one; at 3 an ad becomes due and the count stays
// there until ShowInterstitial resets it to 0.
void GameController::SetAds() {
    adNumber = GolfInfo::AdNumber();
    if (adNumber < MatchInfo::AdNumber) {
        shouldShow = false;
        GolfInfo::SetAdNumber(adNumber + 1);
    } else {
        shouldShow = true;
    }
}

void GameController::SetTexts() {
    for (eng::ui::Text* text : levelNumberText) SetText(text, "Level " + eng::Format::Plain(levelNumber));
    ShowCoins();
    ShowXp();
}

void GameController::ShowCoins() {
    for (eng::ui::Text* text : coinsText) SetText(text, eng::Format::Plain(coinLong));
}

void GameController::ShowXp() {
    for (eng::ui::Text* text : xText)
        SetText(text, eng::Format::Plain(GolfInfo::XPoint()) + "/" + eng::Format::Plain(GolfInfo::MaxPoint()));
}

void GameController::SetPar(int parLevel) {
    levelPar = parLevel;
    if (levelPar < 3) {
        SetActive(holeOnePanel, true);
    } else {
        SetActive(threeStarPanel, true);
        SetText(parTextMesh, eng::Format::Plain(levelPar));
    }
}

void GameController::ShowStrokes() { SetText(shotTextMesh, eng::Format::Plain(numberOfHit)); }

void GameController::BallShot() {
    ++numberOfHit;
    ShowStrokes();
}

// A penalty goes into the same count as a shot, so GameOver rates both alike.
void GameController::OutOfBounds() {
    ++numberOfHit;
    ShowStrokes();
}

void GameController::Mulligan() {
    --numberOfHit;
    ShowStrokes();
}

void GameController::OnBallStopped() {
    // Par 2 marks a one-shot hole, where a ball that stops without being holed has failed.
    // finishIsActive excludes a stop after the cup was reached, and _failIsActive keeps further
    // stops from costing another life before the reset.
    if (levelPar == 2 && !finishIsActive && !_failIsActive) {
        _failIsActive = true;
        FailHoleOne();
    }
}

void GameController::FailHoleOne() {
    // With 3 lives left the index is 0, with 2 it is 1, with 1 it is 2, so the images dim in
    // order. More than 3 lives would give a negative number that wraps to a huge size_t and fails
    // the bounds check.
    const size_t index = size_t(3 - ballLives);
    if (index < ballImages.size() && ballImages[index]) ballImages[index]->color = {0, 0, 0, 0.5f};
    --ballLives;
    // _failIsActive is still true here, so GameOver takes the failing branch whatever the stroke
    // count.
    if (ballLives == 0) {
        GameOver();
        return;
    }
    eng::audio::SoundPlayer::Play("MySounds", "RetryShotPowerUp");
    if (myBall) myBall->RepositionToStartPoint();
    if (_camScript) _camScript->ResetCamera();
    // Cleared only after the ball and camera are reset, so a stop reported during the reset costs
    // no second life.
    _failIsActive = false;
    StartCoroutine(StillBallLater());
}

eng::Coroutine GameController::StillBallLater() {
    co_await eng::Wait(1.0);
    if (myBall && myBall->cachedRigidbody) myBall->cachedRigidbody->SetVelocity(eng::vec3::zero);
}

void GameController::GameOver() {
    // Both the cup report and the last lost life arrive here; the first one decides, and a later
    // one can't pay out again.
    if (finishIsActive) return;
    finishIsActive = true;
    const StarResult result = StarResult::For(numberOfHit, levelPar);
    // A hole fails in two ways: the lives of a one-shot hole are used up, or the strokes earn no
    // star.
    if (_failIsActive || result.stars == 0) {
        starAmount = StarResult::NoStar;
        Failed();
        return;
    }
    starAmount = result.name;
    coinsEarned = result.stars;
    // The cup effect player comes with the course, loaded after the controller was wired.
    if (!holeEffectController) holeEffectController = world().FindObjectOfType<HoleEffectControl>();
    if (holeEffectController) holeEffectController->PlayEffects(0);
    GoToNode("FinishNode");
    if (result.stars == 3) SetActive(threeStarBonus, true);
    PayOut(result.stars);
}

// Each star is worth one coin, and each payout adds one XPoint whatever the stars. From a balance
// of 40, three stars show 43 and "+3".
void GameController::PayOut(int stars) {
    // The profile refuses to add to a balance it cannot read, which then stays as stored.
    if (const std::optional<int64_t> total = GolfInfo::AddCash(stars)) coinLong = *total;
    ShowCoins();
    SetText(coinsWonText, "+" + eng::Format::Plain(stars));
    GolfInfo::SetXPoint(GolfInfo::XPoint() + 1);
    ShowXp();  // the finish view shows the point just won, as it shows the cash
    AddToArray(stars);
}

void GameController::Failed() { GoToNode("FailNode"); }

void GameController::GoToNode(const std::string& node) {
    if (singlePlayerGraph) singlePlayerGraph->GoToNodeByName(node);
}

void GameController::AddToArray(int levelScore) {
    BackendManager* backend = BackendManager::instance;
    if (backend) {
        backend->AddCurrency("ST", levelScore);
        backend->UpdateDailyLeaders(levelScore);
    }
    // Recorded with or without a backend, and before the PlayerPrefs read below, so the value sent
    // is the one stored once the level has been completed.
    LevelMapsUI::CompleteLevel(levelNumber, levelScore);
    if (!backend || !backend->IsClientLoggedIn()) return;
    const std::string key = PrefKeys::LevelStarsCount(levelNumber);
    backend->UpdateUserData(
        key, eng::Format::Plain(eng::PlayerPrefs::GetInt(key)),
        [] { eng::Log::Info("Successfully updated user data"); },
        [](const std::string& error) {
            eng::Log::Error("Got error updating user data");
            eng::Log::Error(error);
        });
}

// Grants a one-star finish without rating the strokes. It bypasses GameOver, so no cup effect
// plays and finishIsActive is left as it was.
void GameController::ShowFinishView() {
    coinsEarned = 1;
    starAmount = StarResult::OneStar;
    PayOut(1);
    GoToNode("FinishNode");
}

void GameController::StartFinishAnimator() { StartCoroutine(FireLater(finishAnimator, false)); }

void GameController::StartFailAnimator() { StartCoroutine(FireLater(failedAnimator, true)); }

// The result is read when the trigger fires, so a view shown before the result is set still plays it.
eng::Coroutine GameController::FireLater(eng::Animator* animator, bool failed) {
    co_await eng::Wait(0.4);
    // The fail view names its trigger directly and so doesn't depend on starAmount.
    if (animator) animator->SetTrigger(failed ? std::string(StarResult::NoStar) : starAmount);
}

// GolfInfo::ShowAds() works against its name: true means no interstitial here, and in
// VideoPassButton it grants the pass without an ad.
bool GameController::InterstitialDue() const {
    return !GolfInfo::ShowAds() && shouldShow && LevelAds::Of(world()).InterstitialReady();
}

void GameController::ShowInterstitial(const std::string& zone) {
    GolfInfo::SetAdNumber(0);
    LevelAds& ads = LevelAds::Of(world());
    ads.adZone = zone;
    ads.ShowInterstitial();
}

// When an ad is shown, this returns without leaving the level; the zone tells which button asked.
// NextLevelButton works the same way.
void GameController::RetryButton() {
    if (!InterstitialDue()) {
        RestartLevel();
        return;
    }
    ShowInterstitial("LevelRetry");
}

void GameController::NextLevelButton() {
    if (!InterstitialDue()) {
        LoadMap();
        return;
    }
    ShowInterstitial("LevelComplete");
}

// The progress view is shown before the load starts, so it is already up while the scene loads.
void GameController::Leave(const std::string& scene) {
    if (progressView) progressView->Show();
    eng::ui::SceneLoader::LoadAsync(scene);
}

void GameController::RestartLevel() { Leave("SingleMatchMode"); }
void GameController::LoadMap() { Leave("MapScene"); }
void GameController::LoadMainMenu() { Leave("MainMenu"); }

void GameController::VideoPassButton() {
    if (GolfInfo::ShowAds()) {
        ShowFinishView();
        return;
    }
    LevelAds& ads = LevelAds::Of(world());
    ads.adZone = "Skip";
    // Tries a rewarded ad, then an interstitial, and with neither ready gives the pass for free.
    // This interstitial ignores shouldShow and leaves the ad count alone, unlike the one behind
    // the retry and next-level buttons.
    if (ads.RewardedReady())
        ads.ShowRewarded();
    else if (ads.InterstitialReady())
        ads.ShowInterstitial();
    else
        ShowFinishView();
}

void GameController::GemReward() {
    LevelAds& ads = LevelAds::Of(world());
    ads.adZone = "GemReward";
    // Hidden before the ad check, so a press uses up the offer even when no rewarded ad is ready.
    SetActive(threeStarBonus, false);
    if (ads.RewardedReady()) ads.ShowRewarded();
}

void GameController::UpdateGem() {
    if (!gemContain) return;
    // Enables the components one by one; the object's own active state is not touched.
    for (auto& component : gemContain->components()) component->SetEnabled(true);
}

void GameController::BirdsEyeButton() {
    eng::GameObject* ballObject = eng::GameObject::FindWithTag("ball");
    BallBehaviour* ball = ballObject ? ballObject->GetComponent<BallBehaviour>() : nullptr;
    // The view can't be switched while the ball reports a shot; a missing ball doesn't block it.
    if (ball && ball->IsShot()) return;
    isBird = !isBird;
    if (eng::GameObject* cam = eng::GameObject::FindWithTag("birdsEyeCam"))
        if (auto* bird = cam->GetComponent<BirdsEyeControl>()) bird->ActivateBird(isBird);
}

}  // namespace golf
