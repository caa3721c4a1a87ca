/*
 * Runs the calendar panel on top of DailyRewards. Start makes the tiles, and OnEnable subscribes
 * to the two events; a successful onInitialize starts a loop that advances the clock and the
 * countdown every frame. When the wait ends, UpdateUI asks DailyRewards for the available day and
 * sets the tiles and the button from it. A press on the button goes through ClaimPrize and comes
 * back as OnClaimPrize, which pays the gift. readyToClaim is the shared switch: while it is true
 * the countdown is left alone.
 */
#include "game/economy/DailyRewardsInterface.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendManager.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/DailyRewards.h"
#include "game/economy/EconomyPopup.h"
#include "game/economy/TextContainScript.h"
#include "game/economy/UserDataMirror.h"
#include "game/profile/GolfInfo.h"

namespace golf {
namespace {

void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool AllClaimed() { return eng::PlayerPrefs::HasKey(DailyRewards::AllClaimedKey); }

// Day by day: the local currency, the counter bar and backend amount (0: none), the owned item, the message.
struct Gift {
    const char* currency;  // "ST" cash, "GB" gold, "" an item
    long long counter;
    long long backend;
    const char* item;
    const char* message;
};
// The order must match DailyRewards::rewards, because OnClaimPrize reads both lists for the same
// day: the kind of currency comes from here, the locally credited amount from the reward.
constexpr Gift kGifts[] = {
    {"ST", 500, 500, "", "You Just Received 500 Free Stars. The Course is Waiting!"},
    {"GB", 3, 3, "", "You Just Received 3 Free Gold. The Course is Waiting!"},
    {"ST", 5000, 5000, "", "You Just Received 5,000 Free Stars. The Course is Waiting!"},
    {"", 0, 0, "golf.ardo.ball5", "You Just Received the Stache Ball. The Course is Waiting!"},
    {"ST", 0, 10000, "", "You Just Received 10,000 Free Stars. The Course is Waiting!"},
    {"GB", 10, 10, "", "You Just Received 10 Free Gold. The Course is Waiting!"},
    {"", 0, 0, "golf.ardo.eliminate11", ""},
    {"ST", 0, 25000, "", "You Just Received 25,000 Free Stars. The Course is Waiting!"},
    {"", 0, 0, "golf.ardo.eliminate6", ""},
};

}  // namespace

void DailyRewardsInterface::Awake() {
    if (!dailyRewards) dailyRewards = gameObject().GetComponent<DailyRewards>();
}

void DailyRewardsInterface::Start() {
    if (dailyRewards && dailyRewardPrefab && dailyRewardsGroup) {
        for (size_t i = 0; i < dailyRewards->rewards.size(); ++i) {
            eng::GameObject& tile = eng::Instantiate(dailyRewardPrefab, &dailyRewardsGroup->transform());
            auto* ui = tile.GetComponent<DailyRewardUI>();
            if (!ui) continue;
            ui->day = int(i) + 1;
            ui->reward = dailyRewards->rewards[i];
            // Day and reward must be set by now, because Initialize copies them into the tile's
            // texts and picture.
            ui->Initialize();
            dailyRewardsUI.push_back(ui);
        }
    }
    SetActive(panelDebug, isDebug);
    UpdateUI();
}

void DailyRewardsInterface::OnEnable() {
    if (!dailyRewards) return;
    dailyRewards->onClaimPrize.Add(this, [this](int day) { OnClaimPrize(day); });
    dailyRewards->onInitialize.Add(this, [this](bool error, const std::string& m) { OnInitialize(error, m); });
}

void DailyRewardsInterface::OnDisable() {
    if (!dailyRewards) return;
    dailyRewards->onClaimPrize.Remove(this);
    dailyRewards->onInitialize.Remove(this);
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string&) {
    // After a failed start no loop is started, so the countdown does not run.
    if (error) return;
    UpdateUI();
    CheckTimeDifference();
    StartCoroutine(TickLoop());
}

eng::Coroutine DailyRewardsInterface::TickLoop() {
    // The loop has no exit of its own. DailyRewards::Start raises onInitialize once, so one loop
    // runs per start; raising it again would add a second loop and make the clock run at double
    // speed.
    for (;;) {
        co_await eng::NextFrame();
        dailyRewards->TickTime();
        CheckTimeDifference();
    }
}

void DailyRewardsInterface::UpdateUI() {
    if (AllClaimed()) {
        if (textTimeDue) textTimeDue->SetText("All Rewards Have Been Claimed");
        SetActive(buttonClaim, false);
        return;
    }
    if (!dailyRewards) return;
    dailyRewards->CheckRewards();
    bool available = dailyRewards->availableReward >= 1;
    for (DailyRewardUI* tile : dailyRewardsUI) {
        // With day 4 claimed and day 5 open, tiles 1 to 4 become claimed, 5 available and the rest
        // unavailable. Right after a claim availableReward is 0, which matches no tile.
        if (tile->day == dailyRewards->availableReward)
            tile->state = DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE;
        else if (tile->day <= dailyRewards->lastReward)
            tile->state = DailyRewardUI::DailyRewardState::CLAIMED;
        else
            tile->state = DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE;
        tile->Refresh();
    }
    SetActive(buttonClaim, available);
    SetActive(dailyPanelNotification, available);
    // This is written even when nothing is available; readyToClaim is then false, so the next
    // CheckTimeDifference replaces it with the countdown.
    if (textTimeDue) textTimeDue->SetText("You can claim your reward!");
    readyToClaim = available;
}

void DailyRewardsInterface::CheckTimeDifference() {
    if (readyToClaim || !dailyRewards) return;
    int64_t left = dailyRewards->GetTimeDifference();
    if (left <= 0) {
        // Set before UpdateUI, which puts the calendar's real answer in its place, or returns
        // early and leaves it true once everything has been claimed.
        readyToClaim = true;
        UpdateUI();
        return;
    }
    if (!textTimeDue) return;
    textTimeDue->SetText(AllClaimed()
                             ? std::string("All Rewards Have Been Claimed")
                             : "Come back in " + DailyRewards::GetFormattedTime(left) + " for your next reward");
}

void DailyRewardsInterface::ClaimButton() {
    // The button goes first, and UpdateUI brings it back only if another gift is available.
    // ClaimPrize must come before UpdateUI, which reads the newly stored claim.
    SetActive(buttonClaim, false);
    if (dailyRewards) dailyRewards->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    const Reward* r = dailyRewards ? dailyRewards->GetReward(day) : nullptr;
    if (!r || day < 1 || day > int(std::size(kGifts))) return;
    const Gift& gift = kGifts[day - 1];
    std::string currency = gift.currency;
    // Day 2, for example, adds the reward's 3 gems locally, passes 3 to the counter bar as "gem"
    // and sends 3 "GB" to the backend.
    if (currency == "ST") GolfInfo::AddCash(r->reward);
    if (currency == "GB") GolfInfo::SetGemAmount(GolfInfo::GemAmount() + r->reward);
    if (gift.counter > 0) TextContainScript::Update(gift.counter, currency == "ST" ? "coin" : "gem");
    if (gift.backend > 0 && BackendManager::instance) BackendManager::instance->AddCurrency(currency, gift.backend);
    if (*gift.item) {
        eng::PlayerPrefs::SetInt(gift.item, 1);
        // The last day ends the calendar for good. This test sits inside the item branch, so the
        // last entry of kGifts has to be an item for the key to be set.
        if (day == int(std::size(kGifts))) eng::PlayerPrefs::SetInt(DailyRewards::AllClaimedKey, 1);
        MirrorUserData(gift.item, "1");
    }
    ShowEconomyPopup(PopUpName, "Reward Claimed", gift.message, r->sprite);
}

void DailyRewardsInterface::AdvanceDayDebug() {
    // One press right after a claim opens the next day; a second press without claiming makes it
    // 48 hours, which starts the calendar again when resetPrize is on.
    if (dailyRewards) dailyRewards->debugTime += 24 * eng::DateTime::TicksPerHour;
    UpdateUI();
}

void DailyRewardsInterface::AdvanceHourDebug() {
    if (dailyRewards) dailyRewards->debugTime += eng::DateTime::TicksPerHour;
    UpdateUI();
}

void DailyRewardsInterface::ResetTimeDebug() {
    if (!dailyRewards) return;
    dailyRewards->Reset();
    dailyRewards->debugTime = 0;
    dailyRewards->lastRewardTime = eng::DateTime();
    // Clearing this lets CheckTimeDifference work again instead of returning at once.
    readyToClaim = false;
}

}  // namespace golf
