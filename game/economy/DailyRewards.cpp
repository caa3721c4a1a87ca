/*
 * Works out which day's gift can be claimed by comparing the stored time of the last claim with a
 * running clock. Start sets the clock and restores the debug offset before the first CheckRewards,
 * then raises onInitialize for the calendar panel. ClaimPrize raises onClaimPrize, stores the day
 * and time, and checks again. CheckRewards reads the stored preferences rather than the fields, so
 * a claim has to be written before it is checked.
 */
#include "game/economy/DailyRewards.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"

namespace golf {

// Instance 0 uses the bare name and others add their number, so instance 2 reads "LastReward_2"
// and calendars do not overwrite one another.
std::string DailyRewards::Key(const char* name) const {
    return instanceId == 0 ? std::string(name) : std::string(name) + "_" + std::to_string(instanceId);
}

void DailyRewards::SetClock() {
    now = eng::DateTime::Now();
    isInitialized = true;
}

void DailyRewards::Start() {
    SetClock();
    if (isErrorConnect) {
        onInitialize.Raise(true, errorMessage);
        return;
    }
    debugTime = int64_t(eng::PlayerPrefs::GetInt(Key("DebugTime"), 0)) * eng::DateTime::TicksPerHour;
    CheckRewards();
    onInitialize.Raise(false, "");
}

void DailyRewards::OnApplicationPause(bool paused) {
    if (!paused) SetClock();
    CheckRewards();
}

void DailyRewards::TickTime() {
    // Unscaled time keeps the countdown running when game time is slowed; before SetClock there is
    // no time to advance.
    if (isInitialized) now = now.AddSeconds(eng::Time::unscaledDeltaTime);
}

void DailyRewards::CheckRewards() {
    std::string text = eng::PlayerPrefs::GetString(Key("LastRewardTime"), "");
    lastReward = eng::PlayerPrefs::GetInt(Key("LastReward"), 0);
    if (text.empty()) {
        availableReward = 1;
        return;
    }
    auto last = eng::Format::ParseRoundTrip(text);
    if (!last) {
        // A claim time that does not read cannot hold a gift back; the calendar carries on from the last day.
        eng::Log::Error("DailyRewards: " + Key("LastRewardTime") + " is not a date-time: " + text);
        availableReward = lastReward < int(rewards.size()) ? lastReward + 1 : 1;
        return;
    }
    lastRewardTime = *last;
    int64_t ticks = now.AddTicks(debugTime).ToUniversalTime() - last->ToUniversalTime();
    // Whole hours come first, then days: 23 h 59 min gives 0, 47 h 59 min gives 1 and 48 h gives
    // 2.
    int64_t days = std::llabs(ticks / eng::DateTime::TicksPerHour) / 24;
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // After the last day the calendar wraps to day 1; otherwise a last claim of day 4 makes
        // day 5 available.
        if (lastReward == int(rewards.size())) {
            availableReward = 1, lastReward = 0;
        } else {
            availableReward = lastReward + 1;
        }
    } else if (resetPrize) {
        availableReward = 1, lastReward = 0;
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1) {
        int day = availableReward;
        onClaimPrize.Raise(day);
        eng::Log::Info("DailyRewards " + std::to_string(instanceId) + ": claimed day " + std::to_string(day));
        // The stored time includes the debug offset, so the offset is stored with it; without it,
        // a claim made under an offset would lie ahead of the clock after a restart.
        lastRewardTime = now.AddTicks(debugTime);
        eng::PlayerPrefs::SetInt(Key("LastReward"), day);
        eng::PlayerPrefs::SetString(Key("LastRewardTime"), eng::Format::RoundTrip(lastRewardTime));
        eng::PlayerPrefs::SetInt(Key("DebugTime"), int(debugTime / eng::DateTime::TicksPerHour));
    } else {
        eng::Log::Error("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

const Reward* DailyRewards::GetReward(int day) const {
    if (day < 1 || size_t(day) > rewards.size()) return nullptr;
    return &rewards[size_t(day - 1)];
}

int64_t DailyRewards::GetTimeDifference() const {
    // For a claim 5 hours ago with no offset, -5 + 24 leaves 19 hours; zero or less means the wait
    // is over.
    return (lastRewardTime.ToUniversalTime() - now.ToUniversalTime()) - debugTime + eng::DateTime::TicksPerDay;
}

std::string DailyRewards::GetFormattedTime(int64_t spanTicks) {
    // The hours, minutes and seconds parts of the span, as a time span shows them (whole days left out).
    int64_t seconds = spanTicks / eng::DateTime::TicksPerSecond;
    // 19 hours give "19:00:00", while 25 h 1 min 1 s gives "01:01:01".
    return eng::Format::ZeroPadded(seconds / 3600 % 24, 2) + ":" + eng::Format::ZeroPadded(seconds / 60 % 60, 2) + ":" +
           eng::Format::ZeroPadded(seconds % 60, 2);
}

void DailyRewards::Reset() {
    for (const char* name : {"LastRewardTime", "LastReward", "DebugTime"}) eng::PlayerPrefs::DeleteKey(Key(name));
}

}  // namespace golf
