#pragma once
// What the level flow asks of the ad controller: readiness and show calls for the interstitial and the rewarded
// video, and the zone that tells the ad controller what to do when the ad closes. A service of the world, which the
// ad controller fills in; until it does nothing is ever ready, so the action behind an ad runs at once.
#include <functional>
#include <string>

namespace eng {
class World;
}

namespace golf {

class LevelAds {
public:
    // The world's, installed empty on first use.
    static LevelAds& Of(eng::World& world);

    std::string adZone;
    std::function<bool()> interstitialReady;
    std::function<void()> showInterstitial;
    std::function<bool()> rewardedReady;
    std::function<void()> showRewarded;

    bool InterstitialReady() const { return interstitialReady && interstitialReady(); }
    bool RewardedReady() const { return rewardedReady && rewardedReady(); }
    void ShowInterstitial() const {
        if (showInterstitial) showInterstitial();
    }
    void ShowRewarded() const {
        if (showRewarded) showRewarded();
    }
};

}  // namespace golf
