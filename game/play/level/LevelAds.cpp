#include "game/play/level/LevelAds.h"

namespace golf {

std::string LevelAds::adZone;
std::function<bool()> LevelAds::interstitialReady;
std::function<void()> LevelAds::showInterstitial;
std::function<bool()> LevelAds::rewardedReady;
std::function<void()> LevelAds::showRewarded;

void LevelAds::Reset() {
    adZone.clear();
    interstitialReady = nullptr;
    showInterstitial = nullptr;
    rewardedReady = nullptr;
    showRewarded = nullptr;
}

}  // namespace golf
