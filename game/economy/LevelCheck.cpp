/*
 * Turns earned points into levels, one level at most per call. RecalculateLevel measures progress
 * against the reward table, has TextsFor word the popup, pays the reward, and then stores the new
 * level and tells the subclass through LeveledUp.
 */
#include "game/economy/LevelCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/backend/BackendManager.h"
#include "game/economy/TextContainScript.h"
#include "game/match/MatchInfo.h"
#include "game/profile/GolfInfo.h"

namespace golf {

bool BackendSignedIn() { return BackendManager::instance && BackendManager::instance->IsClientLoggedIn(); }

int LevelCheck::CurrentLevel() const { return GolfInfo::XLevel(); }
float LevelCheck::CurrentPoints() const { return float(GolfInfo::XPoint()); }
std::string LevelCheck::CurrentRank() const { return GolfInfo::XLevelString(); }

LevelCheck::Texts LevelCheck::TextsFor(int level) const {
    Texts t;
    std::string tier = MatchInfo::PlayerRank(level + 1);
    // The tier of the level being entered is marked "(new)" only when it differs from the player's
    // present rank name.
    t.third = CurrentRank() == tier ? CurrentRank() : tier + "(new)";
    t.second = std::to_string(level + 1);
    int reward = rewardData->Reward(level);
    t.gold = reward == RewardSystem::GoldReward;
    t.first = std::to_string(reward) + (t.gold ? " Gold bar" : " in Cash");
    return t;
}

void LevelCheck::RecalculateLevel() {
    if (!BackendSignedIn()) return Offline();
    int level = CurrentLevel();
    int required = rewardData->Required(level);
    // Also guards the division below against a zero requirement.
    if (required <= 0) return;
    // Points beyond the requirement are clamped: 150 of 100 gives 1 and levels up, 99 of 100 gives
    // 0.99 and stops at the next test.
    CurrentProgress = std::clamp(CurrentPoints() / float(required), 0.0f, 1.0f);
    if (std::fabs(CurrentProgress - 1.0f) > 1e-6f) return;
    // The table's last level is the top: its points keep counting, and no level follows.
    if (level >= rewardData->TopLevel()) return;
    int next = level + 1;
    // Built before the profile changes, as TextsFor compares the tier with the current rank.
    Texts texts = TextsFor(level);
    _popUpMessageThree = texts.third;
    eng::ui::Popup* popup = eng::ui::Popups::Get(PopUpName);
    // Leaves before any reward or level is written, so a later call can still grant both.
    if (!popup) return;
    _popUpMessageTwo = texts.second;
    _popUpMessageOne = texts.first;
    int reward = rewardData->Reward(level);
    const std::string& cash = rewardSprites.size() > 0 ? rewardSprites[0] : "";
    const std::string& gold = rewardSprites.size() > 1 ? rewardSprites[1] : "";
    // Picture 0 shows the kind of reward being paid and picture 1 the other kind.
    if (texts.gold) {
        popup->SetImage(0, gold);
        popup->SetImage(1, cash);
        GolfInfo::SetGemAmount(GolfInfo::GemAmount() + reward);
        TextContainScript::Update(reward, "gem");
    } else {
        popup->SetImage(0, cash);
        popup->SetImage(1, gold);
        // An unreadable balance is reported by AddCash and left as it is; the level-up itself still happens.
        GolfInfo::AddCash(reward);
        TextContainScript::Update(reward, "coin");
    }
    popup->SetLabels({_popUpMessageOne, _popUpMessageTwo, _popUpMessageThree});
    popup->Show();
    GolfInfo::SetXPoint(1);
    GolfInfo::SetXLevel(next);
    // Called after points and level are stored, so an override reads the new values;
    // CurrentProgress still holds the full bar.
    LeveledUp();
    // Avatar and level travel in one string: avatar 3 reaching level 8 sends "3,8".
    if (BackendManager::instance)
        BackendManager::instance->UpdateAvatar(std::to_string(GolfInfo::AvatarNum()) + "," + std::to_string(next));
}

}  // namespace golf
