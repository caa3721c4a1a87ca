/*
 * Fills the profile screen's texts and avatar images from GolfInfo and handles its login and name
 * buttons. Start runs the inherited level check before it writes the stats, and LeveledUp writes
 * them again, so the numbers shown follow a level change. Widgets left unset are skipped, so a
 * scene may wire only some of them.
 */
#include "game/economy/LevelProgressController.h"

#include "engine/core/GameObject.h"
#include "engine/services/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/backend/BackendManager.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/EconomyPopup.h"
#include "game/profile/GolfInfo.h"

namespace golf {

void LevelProgressController::Start() {
    for (eng::ui::Image* image : myAvatar)
        if (image) image->sprite = AvatarSelector::Picture(GolfInfo::AvatarNum());
    RecalculateLevel();
    RecalculateStats();
    if (deviceIdText) deviceIdText->SetText("Device ID:" + GolfInfo::PlayerId());
}

void LevelProgressController::Offline() {
    if (loginInfo) loginInfo->SetText("Logged In: False");
    if (loginButton) loginButton->gameObject().SetActive(true);
}

// The requirement of the current level goes into GolfInfo first, because the points text reads it
// back through MaxPoint(): 350 XP against a requirement of 1000 shows as "350/1000". rewardData is
// inherited and must be set before this runs.
void LevelProgressController::RecalculateStats() {
    GolfInfo::SetMaxPoint(rewardData->Required(GolfInfo::XLevel()));
    std::string points = std::to_string(GolfInfo::XPoint()) + "/" + std::to_string(GolfInfo::MaxPoint());
    for (eng::ui::Text* t : pointText)
        if (t) t->SetText(points);
    if (profileRankString) profileRankString->SetText(GolfInfo::PlayerLevelType());
    if (profileUsernameInfo) profileUsernameInfo->SetText(GolfInfo::UserName());
    for (eng::ui::Text* t : profileStarInfo)
        if (t) t->SetText(std::to_string(GolfInfo::XLevel()));
    if (versionInfo) versionInfo->SetText("App Version: " + eng::Device::AppVersion());
}

void LevelProgressController::LoginNow() {
    if (BackendManager::instance) BackendManager::instance->StartReLogin();
}

void LevelProgressController::EditName() {
    const std::string title = "Not Logged In?", message = "You are not logged in. Bad Internet Connection?";
    if (!BackendSignedIn()) {
        ShowEconomyPopup("Popup1", title, message);
        return;
    }
    eng::ui::Popup* editor = eng::ui::Popups::Get("EditName");
    if (!editor) return;
    editor->SetLabels({title, message});
    // The action captures this controller, which must therefore outlive any press of the popup's
    // button 0.
    editor->SetButtonAction(0, [this] { ButtonOneCallBack(); });
    editor->Show();
}

void LevelProgressController::ButtonOneCallBack() {
    if (profileUsernameInfo) profileUsernameInfo->SetText(GolfInfo::UserName());
}

}  // namespace golf
