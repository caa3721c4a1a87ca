/*
 * Holds the avatar picture list and registers Picture as the lookup that AvatarPictures uses.
 */
#include "game/economy/AvatarSelector.h"

#include "engine/core/World.h"
#include "game/backend/AvatarPictures.h"
#include "game/economy/ShopCatalogue.h"

namespace golf {

AvatarSelector* AvatarSelector::Instance = nullptr;

void AvatarSelector::Awake() {
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
    if (avatars.empty())
        for (const AvatarItem& a : ShopCatalogue::Content().avatars)
            avatars.push_back(ShopCatalogue::AvatarPicture(a.number));
    AvatarPictures::Use(&AvatarSelector::Picture);
}

void AvatarSelector::OnDestroy() {
    // Only the current instance withdraws the lookup, so destroying a replaced one leaves it
    // working.
    if (Instance != this) return;
    Instance = nullptr;
    AvatarPictures::Use({});
}

// Works without an instance by asking the catalogue, with negatives raised to 0. With five
// pictures loaded, 4 gives the last, while 5 and -1 give the first.
std::string AvatarSelector::Picture(int avatarNumber) {
    if (!Instance || Instance->avatars.empty())
        return ShopCatalogue::AvatarPicture(avatarNumber < 0 ? 0 : avatarNumber);
    if (avatarNumber < 0 || size_t(avatarNumber) >= Instance->avatars.size()) return Instance->avatars.front();
    return Instance->avatars[size_t(avatarNumber)];
}

}  // namespace golf
