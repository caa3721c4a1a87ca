#pragma once
// The nine-day login calendar's state and clock. A gift can be claimed once 24 hours have passed since the last
// claim; after 48 hours or more the calendar starts again at day 1 (with resetPrize). The clock is the device's
// local time, advanced by the frame time while the panel runs, plus a debug offset in whole hours. Times are
// stored in the round-trip format "O"; a claim dated in the future counts by its distance, as one in the past.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/economy/Reward.h"

namespace golf {

class DailyRewards : public eng::Component {
public:
    static constexpr const char* AllClaimedKey = "AllClaimed";

    int instanceId = 0;
    eng::DateTime now;
    bool isInitialized = false;
    bool isErrorConnect = false;
    std::string errorMessage;
    int maxRetries = 3;
    std::vector<Reward> rewards;
    eng::DateTime lastRewardTime;
    int availableReward = 0;
    int lastReward = 0;
    bool resetPrize = true;
    eng::Multicast<int> onClaimPrize;
    int64_t debugTime = 0;  // ticks, whole hours
    eng::Multicast<bool, const std::string&> onInitialize;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void CheckRewards();
    void ClaimPrize();
    // Day 1..n; null outside.
    const Reward* GetReward(int day) const;
    int64_t GetTimeDifference() const;  // ticks until the next gift
    void Reset();
    void TickTime();
    static std::string GetFormattedTime(int64_t spanTicks);

    std::string Key(const char* name) const;

private:
    void SetClock();
};

}  // namespace golf
