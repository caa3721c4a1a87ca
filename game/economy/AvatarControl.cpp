/*
 * Keeps the avatar pictures, tile marks, stored choice and backend text in step when an avatar is
 * chosen or the screen opens.
 */
#include "game/economy/AvatarControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/backend/BackendManager.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/Tabs.h"
#include "game/profile/GolfInfo.h"

namespace golf {

void AvatarControl::OnEnable() { ShowChosen(GolfInfo::AvatarNum()); }

// Changes visuals only. A number with no matching tile, such as -1, clears all the marks.
void AvatarControl::ShowChosen(int avatarNum) {
    for (eng::ui::Image* image : newAvatar)
        if (image) image->sprite = AvatarSelector::Picture(avatarNum);
    for (size_t i = 0; i < chosenMarks.size(); ++i)
        if (chosenMarks[i]) chosenMarks[i]->SetActive(int(i) == avatarNum);
}

void AvatarControl::ChooseNewAvatar(int avatarNum) {
    ShowChosen(avatarNum);
    // The backend is optional; avatar 3 at level 12 is sent as "3,12".
    if (BackendManager::instance)
        BackendManager::instance->UpdateAvatar(std::to_string(avatarNum) + "," + std::to_string(GolfInfo::XLevel()));
    GolfInfo::SetAvatarNum(avatarNum);
}

void AvatarControl::ScrollButtonPressed(int scrollNumber) { ShowTab(scrollButton, scrollType, scrollNumber); }

}  // namespace golf
