/*
 * Pays out free cash and shows a countdown driven by the claim moment stored in PlayerPrefs.
 * OnEnable refreshes the label and button, and Update repeats that at short intervals while the
 * countdown runs. The time left is worked out from the stored moment at each refresh, so it also
 * passes while the panel is closed.
 */
#include "game/economy/FreeStuffPanel.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendManager.h"
#include "game/economy/AdControl.h"
#include "game/economy/EconomyPopup.h"
#include "game/economy/MainMenu.h"
#include "game/economy/TextContainScript.h"
#include "game/profile/GolfInfo.h"

namespace golf {

void FreeStuffPanel::StoreNow() {
    eng::PlayerPrefs::SetString(TimerKey, std::to_string(eng::Format::ToBinary(eng::DateTime::Now())));
    eng::PlayerPrefs::Flush();
}

// Not a pure read: a missing or unreadable timer is replaced by the present moment, which starts a
// full period. Expired therefore has the same effect.
int64_t FreeStuffPanel::ElapsedSeconds() {
    auto read = []() -> std::optional<eng::DateTime> {
        if (!eng::PlayerPrefs::HasKey(TimerKey)) return std::nullopt;
        auto packed = eng::Format::ParseInt64(eng::PlayerPrefs::GetString(TimerKey));
        auto moment = packed ? eng::Format::FromBinary(*packed) : std::nullopt;
        if (!moment) eng::Log::Error("FreeStuffPanel: RewardTimer does not read; the four hours start again");
        return moment;
    };
    std::optional<eng::DateTime> last = read();
    if (!last) {
        StoreNow();
        last = read();
        if (!last) return 0;
    }
    // Both moments go to universal time first, so a change of time zone or daylight saving does
    // not count as elapsed time.
    return (eng::DateTime::Now().ToUniversalTime() - last->ToUniversalTime()) / eng::DateTime::TicksPerSecond;
}

std::string FreeStuffPanel::RemainingText(int64_t elapsedSeconds) {
    // Whole division turns positive only at a full period: 14399 / 14400 is 0, 14400 / 14400 is 1.
    // A negative elapsed time gives 0 or less, so it is not expired.
    if (elapsedSeconds / PeriodSeconds > 0) return "Claim Reward";
    int64_t left = PeriodSeconds - elapsedSeconds;
    // A clock set back leaves more than four hours; the text counts them as they are.
    int64_t hours = left / 3600, minutes = left / 60 % 60, seconds = left % 60;
    // With 10000 seconds elapsed, 4400 are left and the text is "Next Release 1h 13m"; with 14000
    // elapsed, 400 are left and it is "Next Release: 6m 40s".
    if (hours == 0) return "Next Release: " + std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
    return "Next Release " + std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

void FreeStuffPanel::Refresh() {
    int64_t elapsed = ElapsedSeconds();
    bool expired = elapsed / PeriodSeconds > 0;
    if (remainTimeText) remainTimeText->SetText(RemainingText(elapsed));
    if (freeButton) freeButton->SetInteractable(expired);
    // True while a countdown is running; once expired, Update has nothing left to poll.
    _initialized = !expired;
}

void FreeStuffPanel::OnEnable() {
    Refresh();
    if (rewardButton && AdControl::RewardedReady()) rewardButton->SetInteractable(true);
}

void FreeStuffPanel::Update() {
    if (!_initialized) return;
    _currentTime += eng::Time::deltaTime;
    if (_currentTime <= RefreshTime) return;
    _currentTime = 0;
    Refresh();
}

void FreeStuffPanel::FreeStarButton() {
    // The popup comes first: if it cannot be shown, no cash is given and the timer stays as it
    // was.
    if (!ShowEconomyPopup(PopUpName, _popUpTitle, _popUpMessage, rewardImage)) return;
    if (BackendManager::instance) BackendManager::instance->AddCurrency("GC", 1000);
    GolfInfo::AddCash(1000);
    TextContainScript::Update(1000, "coin");
    if (!Expired()) return;
    _initialized = false;
    if (freeButton) freeButton->SetInteractable(false);
    if (remainTimeText) remainTimeText->SetText("4h 00m");
    StoreNow();
}

void FreeStuffPanel::RewardCoinButton() { RequestCoinsVideo(menuGraph); }

}  // namespace golf
