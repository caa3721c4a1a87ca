#include "game/economy/AvatarControl.h"

#include "engine/ui/Image.h"
#include "game/backend/BackendManager.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/Tabs.h"
#include "game/profile/GolfInfo.h"

namespace golf {

void AvatarControl::ChooseNewAvatar(int avatarNum) {
    for (eng::ui::Image* image : newAvatar)
        if (image) image->sprite = AvatarSelector::Picture(avatarNum);
    if (BackendManager::instance)
        BackendManager::instance->UpdateAvatar(std::to_string(avatarNum) + "," + std::to_string(GolfInfo::XLevel()));
    GolfInfo::SetAvatarNum(avatarNum);
}

void AvatarControl::ScrollButtonPressed(int scrollNumber) { ShowTab(scrollButton, scrollType, scrollNumber); }

}  // namespace golf
