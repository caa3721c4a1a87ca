#pragma once
// What the level flow asks of the ad controller: readiness and show calls for the interstitial and the rewarded
// video, and the zone that tells the ad controller what to do when the ad closes. Until an ad controller installs
// its own calls here nothing is ever ready, so the action behind an ad runs at once.
#include <functional>
#include <string>

namespace golf {

struct LevelAds {
    static std::string adZone;
    static std::function<bool()> interstitialReady;
    static std::function<void()> showInterstitial;
    static std::function<bool()> rewardedReady;
    static std::function<void()> showRewarded;

    static bool InterstitialReady() { return interstitialReady && interstitialReady(); }
    static bool RewardedReady() { return rewardedReady && rewardedReady(); }
    static void Reset();
};

}  // namespace golf
