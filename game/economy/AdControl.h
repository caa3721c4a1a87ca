#pragma once
// The one ad controller, alive across scene loads. On a fresh install it opens the consent dialog and starts
// nothing until the player answers; then it starts the two ad services, keeps one interstitial and one rewarded
// ad loading or loaded at all times (a failed load is retried after 4 s), carries out what the player asked for
// when an interstitial closes, and pays the reward of the placement a rewarded video was shown for.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/HouseAdService.h"

namespace golf {

class EconomyServices;

class AdControl : public eng::Component {
public:
    static AdControl* Instance;
    static constexpr const char* PopUpOne = "Popup1";
    static constexpr const char* PopUpName = "Popup2";
    static constexpr const char* Title = "No Video Available";
    static constexpr const char* Body = "Sorry, please try again later";
    static constexpr const char* NetworkPlacement = "rewardedVideo";
    static constexpr double RetrySeconds = 4;

    std::string adZone;
    std::vector<std::string> rewardImage{"cash", "gold"};
    bool testMode = true;
    // Where the app goes once consent is settled; empty stays (the economy's screen scenes).
    std::string nextScene = "1_Loading";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Accept();
    void Decline();
    void OpenPrivacy();
    void OpenTerms();
    void HandleReward(const std::string& zone);
    void ShowPopUp(int rewardImageInt, const std::string& popTitle, const std::string& popMessage);
    void LoadInterstitial();
    void LoadRewardedAd();

    // A rewarded video counts as ready when either service has one.
    bool RewardedVideoReady() const;
    // The rewarded-video request: sets adZone, shows the mediation service's video, else the second network's;
    // false when neither is ready, and the caller's fallback runs.
    bool ShowRewardedVideo(const std::string& zone);
    bool InterstitialReady() const;
    void ShowInterstitial(const std::string& zone);

    // Either static request with no controller (or no services) finds no video.
    static bool RewardedReady() { return Instance && Instance->RewardedVideoReady(); }
    static bool RequestRewarded(const std::string& zone) { return Instance && Instance->ShowRewardedVideo(zone); }

    bool servicesStarted() const { return mediationStarted_; }
    // Goes to `nextScene` (the first scene does once consent is settled).
    void LoadNextScene();

private:
    void StartNetwork();
    void StartMediation();
    void OnMediationEvent(const eng::AdEvent& e);
    void OnNetworkEvent(const eng::AdEvent& e);
    void OnInterstitialHidden();
    void PayCurrency(const char* currency, long long amount, bool counterBar, int picture, const std::string& title,
                     const std::string& message);
    enum class Unit { Interstitial, Rewarded, Network };
    eng::Coroutine Retry(Unit unit);
    void FillLevelAds();

    EconomyServices* services_ = nullptr;
    bool mediationStarted_ = false;
};

}  // namespace golf
