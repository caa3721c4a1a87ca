/*
 * Runs ads from consent to payout over two services, with mediation tried first and the network as
 * fallback for rewarded videos. A show request stores its placement in adZone, and the later
 * Hidden event reads it back to choose the reward or level step, so adZone must keep its value
 * until the ad closes. Events arrive through callbacks set before each service is initialized and
 * cleared in OnDestroy. Closed ads load their successor at once, while failed loads go through
 * Retry. Without EconomyServices no request reaches a service and no ad reports ready.
 */
#include "game/economy/AdControl.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Browser.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/SceneLoader.h"
#include "game/backend/BackendManager.h"
#include "game/economy/EconomyPopup.h"
#include "game/economy/EconomyServices.h"
#include "game/economy/MainMenu.h"
#include "game/economy/TextContainScript.h"
#include "game/match/MatchInfo.h"
#include "game/play/level/GameController.h"
#include "game/play/level/LevelAds.h"
#include "game/profile/GolfInfo.h"
#include "game/ui/goOpener.h"

namespace golf {

AdControl* AdControl::Instance = nullptr;

namespace {
constexpr const char* kConsentKey = "gdpr";
}

void AdControl::Awake() {
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
    // Looked up once and kept, so the services must be in the world before this Awake; ones added
    // later are not picked up.
    services_ = EconomyServices::Of(world());
    if (!services_) eng::Log::Warning("AdControl: no ad services in this world; no ad will be ready");
    FillLevelAds();
}

// The callbacks held by the services and by LevelAds capture this object, so they are emptied
// here; otherwise a late ad event or level request would call into a destroyed controller.
void AdControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (services_) services_->mediation.onEvent = services_->network.onEvent = nullptr;
    LevelAds& ads = LevelAds::Of(world());
    ads.interstitialReady = ads.rewardedReady = nullptr;
    ads.showInterstitial = ads.showRewarded = nullptr;
}

// The level flow asks through its seam; the placement it set travels with the request.
void AdControl::FillLevelAds() {
    LevelAds& ads = LevelAds::Of(world());
    ads.interstitialReady = [this] { return InterstitialReady(); };
    ads.rewardedReady = [this] { return RewardedVideoReady(); };
    // Captures the LevelAds object by reference and reads its adZone at the moment of the request,
    // so the level flow has to set the placement before it calls.
    ads.showInterstitial = [this, &ads] { ShowInterstitial(ads.adZone); };
    ads.showRewarded = [this, &ads] { ShowRewardedVideo(ads.adZone); };
}

// Only the presence of the consent key is tested, not its value. Without it the method returns
// before starting a service, and Accept or Decline carries on from the dialog.
void AdControl::Start() {
    if (!eng::PlayerPrefs::HasKey(kConsentKey)) {
        eng::GameObject* dialog = world().Find("Canvas-GDPR");
        if (goOpener* opener = dialog ? dialog->GetComponent<goOpener>() : nullptr) opener->OpenObject();
        return;
    }
    StartNetwork();
    StartMediation();
    LoadNextScene();
}

void AdControl::Accept() {
    eng::PlayerPrefs::SetInt(kConsentKey, 1);
    // Consent is passed on before StartMediation, so the service already has the answer when
    // Initialize runs.
    if (services_) services_->mediation.SetConsent(true);
    StartMediation();
    LoadNextScene();
}

void AdControl::Decline() {
    if (services_) services_->mediation.SetConsent(false);
    StartMediation();
    eng::PlayerPrefs::SetInt(kConsentKey, 1);
    LoadNextScene();
}

void AdControl::OpenPrivacy() {
    if (services_) eng::Browser::Open(services_->settings.privacyUrl);
}

void AdControl::OpenTerms() {
    if (services_) eng::Browser::Open(services_->settings.termsUrl);
}

void AdControl::LoadNextScene() {
    if (!nextScene.empty()) eng::ui::SceneLoader::LoadAsync(nextScene);
}

void AdControl::StartNetwork() {
    if (!services_) return;
    services_->network.onEvent = [this](const eng::AdEvent& e) { OnNetworkEvent(e); };
    services_->network.Initialize(services_->settings.gameId);
    if (testMode) eng::Log::Info("Ad network started in test mode");
}

// The flag makes repeated calls harmless, as Start, Accept and Decline all lead here. The handler
// goes in before Initialize because the Initialized event triggers the first two loads and must
// not be missed.
void AdControl::StartMediation() {
    if (!services_ || mediationStarted_) return;
    mediationStarted_ = true;
    services_->mediation.onEvent = [this](const eng::AdEvent& e) { OnMediationEvent(e); };
    services_->mediation.Initialize(services_->settings.sdkKey);
}

void AdControl::LoadInterstitial() {
    if (services_) services_->mediation.Load(services_->settings.interstitialAdUnitId);
}

void AdControl::LoadRewardedAd() {
    if (services_) services_->mediation.Load(services_->settings.rewardedAdUnitId);
}

bool AdControl::InterstitialReady() const {
    return services_ && services_->mediation.IsReady(services_->settings.interstitialAdUnitId);
}

void AdControl::ShowInterstitial(const std::string& zone) {
    adZone = zone;
    if (services_) services_->mediation.Show(services_->settings.interstitialAdUnitId);
}

bool AdControl::RewardedVideoReady() const {
    return services_ && (services_->mediation.IsReady(services_->settings.rewardedAdUnitId) ||
                         services_->network.IsReady(NetworkPlacement));
}

// True means a video was requested, not that a reward is due: payment waits for a Hidden event
// with a Finished result. The placement is stored even when the answer is false.
bool AdControl::ShowRewardedVideo(const std::string& zone) {
    adZone = zone;
    if (!services_) return false;
    if (services_->mediation.IsReady(services_->settings.rewardedAdUnitId)) {
        services_->mediation.Show(services_->settings.rewardedAdUnitId);
        return true;
    }
    if (services_->network.IsReady(NetworkPlacement)) {
        services_->network.Show(NetworkPlacement);
        return true;
    }
    return false;
}

// Makes a single attempt. Repetition comes from the load's own LoadFailed event, which starts a
// new coroutine, so a successful load ends the chain.
eng::Coroutine AdControl::Retry(Unit unit) {
    co_await eng::Wait(RetrySeconds);
    if (unit == Unit::Interstitial) LoadInterstitial();
    if (unit == Unit::Rewarded) LoadRewardedAd();
    if (unit == Unit::Network && services_) services_->network.Load(NetworkPlacement);
}

// Installed only once services_ is known to be set, hence the unchecked uses below. Initialized is
// handled before the unit ids are compared, because it concerns both ad units.
void AdControl::OnMediationEvent(const eng::AdEvent& e) {
    using K = eng::AdEvent::Kind;
    if (e.kind == K::Initialized) {
        LoadInterstitial();
        LoadRewardedAd();
        return;
    }
    if (e.unit == services_->settings.interstitialAdUnitId) {
        if (e.kind == K::LoadFailed) StartCoroutine(Retry(Unit::Interstitial));
        // A failed display loads again immediately; only a failed load waits, which keeps repeated
        // failures from turning into a tight loop.
        if (e.kind == K::DisplayFailed) LoadInterstitial();
        if (e.kind == K::Hidden) OnInterstitialHidden();
        return;
    }
    if (e.unit != services_->settings.rewardedAdUnitId) return;
    switch (e.kind) {
        case K::LoadFailed:
            StartCoroutine(Retry(Unit::Rewarded));
            break;
        case K::DisplayFailed:
            ShowEconomyPopup(PopUpOne, Title, Body);
            LoadRewardedAd();
            break;
        case K::Hidden:
            // The reward comes with a video watched to the end; one closed early pays nothing.
            if (e.result == eng::AdResult::Finished) HandleReward(adZone);
            LoadRewardedAd();
            break;
        default:
            break;
    }
}

void AdControl::OnNetworkEvent(const eng::AdEvent& e) {
    using K = eng::AdEvent::Kind;
    if (e.kind == K::Initialized || e.kind == K::LoadFailed || e.kind == K::DisplayFailed) {
        // The network fills its placement on its own, as its SDK does; a failure waits for the next try.
        if (e.kind == K::DisplayFailed) eng::Log::Warning("The ad did not finish due to an error.");
        if (e.kind == K::Initialized) services_->network.Load(NetworkPlacement);
        if (e.kind != K::Initialized) StartCoroutine(Retry(Unit::Network));
        return;
    }
    // Past this point the ad has closed. A result that is neither Finished nor Failed pays and
    // logs nothing, yet the next video is still loaded.
    if (e.kind != K::Hidden) return;
    if (e.result == eng::AdResult::Finished) HandleReward(adZone);
    if (e.result == eng::AdResult::Failed) eng::Log::Warning("The ad did not finish due to an error.");
    services_->network.Load(NetworkPlacement);
}

// Finds the controller by object name each time, since this component outlives scenes and keeps no
// pointer into a level. With no controller, or another placement, only the next load happens.
void AdControl::OnInterstitialHidden() {
    eng::GameObject* object = world().Find("GameController");
    GameController* controller = object ? object->GetComponent<GameController>() : nullptr;
    if (controller) {
        if (adZone == "Skip") {
            GolfInfo::SetAdNumber(0);
            controller->ShowFinishView();
        } else if (adZone == "LevelComplete") {
            controller->LoadMap();
            GolfInfo::SetAdNumber(0);
        } else if (adZone == "LevelRetry") {
            GolfInfo::SetAdNumber(0);
            controller->RestartLevel();
        }
    }
    LoadInterstitial();
}

// Updates the local balance first, then the counter, the backend and the popup. "ST" goes to cash
// and other codes to gold: "GB" with 3 on a gold balance of 10 stores 13.
void AdControl::PayCurrency(const char* currency, long long amount, bool counterBar, int picture,
                            const std::string& title, const std::string& message) {
    eng::audio::SoundPlayer::Play("MySounds", "Reward");
    // Building a string compares the text; == on two const char pointers would compare addresses.
    bool cash = std::string(currency) == "ST";
    if (cash) {
        // Leaving here also skips the counter, backend and popup, so none of them reports cash
        // that was not added.
        if (!GolfInfo::AddCash(amount)) return;  // an unreadable balance is logged and left alone
    } else {
        GolfInfo::SetGemAmount(GolfInfo::GemAmount() + int(amount));
    }
    if (counterBar) TextContainScript::Update(amount, cash ? "coin" : "gem");
    if (BackendManager::instance) BackendManager::instance->AddCurrency(currency, amount);
    ShowPopUp(picture, title, message);
}

// Maps a placement to its payment; an unlisted name pays nothing. "Coin1", for example, adds 2500
// cash, passes 2500 to the coin counter and the backend, and shows picture 0.
void AdControl::HandleReward(const std::string& zone) {
    if (zone == "Coins") return PayCurrency("ST", 500, true, 0, "Free Cash", "You Just Received 500 in Cash");
    if (zone == "Coin1") return PayCurrency("ST", 2500, true, 0, "Free Coins", "You Just Received 2,500 in Cash");
    if (zone == "Coin0") return PayCurrency("GB", 1, true, 1, "Free Gold", "You Just Received a Gold Bar");
    if (zone == "Coin2") return PayCurrency("GB", 3, true, 1, "Free Gold", "You Just Received 3 Gold Bars");
    if (zone == "GemReward") {
        // No counter bar on a play screen: the level's own gem display is refreshed instead.
        PayCurrency("GB", 1, false, 1, "Free Gold", "You Just Received a Free Gold Bar");
        if (auto* controller = world().FindObjectOfType<GameController>()) controller->UpdateGem();
        return;
    }
    if (zone == "Multiplier") {
        // Set before the scene is touched, so the menu refresh or the reloaded scene already finds
        // the doubled value.
        MatchInfo::AdMultiplier = 2;
        if (world().activeScene() == "MainMenu") {
            if (auto* menu = world().FindObjectOfType<MainMenu>()) menu->MultiplierEnabled();
        } else {
            eng::ui::SceneLoader::Reload();
        }
        return;
    }
    if (zone == "Skip") {
        // Reset even when no controller is found, unlike the interstitial path, which resets it
        // only with one.
        GolfInfo::SetAdNumber(0);
        eng::GameObject* object = world().Find("GameController");
        if (auto* controller = object ? object->GetComponent<GameController>() : nullptr) controller->ShowFinishView();
    }
}

// The bounds check keeps a bad index from reading outside the list. With the default pictures, 0
// selects "cash" and 1 "gold", while -1 or 2 selects neither. The coin sound depends on
// ShowEconomyPopup returning true.
void AdControl::ShowPopUp(int rewardImageInt, const std::string& popTitle, const std::string& popMessage) {
    const std::string picture =
        rewardImageInt >= 0 && size_t(rewardImageInt) < rewardImage.size() ? rewardImage[size_t(rewardImageInt)] : "";
    if (ShowEconomyPopup(PopUpName, popTitle, popMessage, picture))
        eng::audio::SoundPlayer::Play("MySounds", "SFX_Coins");
}

}  // namespace golf
