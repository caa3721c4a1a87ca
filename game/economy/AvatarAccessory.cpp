/*
 * Handles one avatar tile, using a stored key as the proof of ownership. Refresh turns that key
 * into state and visuals, and ButtonPressed either selects an owned avatar or checks gold and
 * sign-in before buying.
 */
#include "game/economy/AvatarAccessory.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendManager.h"
#include "game/economy/AvatarControl.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/EconomyPopup.h"
#include "game/economy/LevelCheck.h"
#include "game/economy/TextContainScript.h"
#include "game/economy/UserDataMirror.h"
#include "game/profile/GolfInfo.h"

namespace golf {

void AvatarAccessory::Awake() {
    // Number 7 gives the key "Avatar7", so accessoryNumber must be set before Awake runs.
    itemId = "Avatar" + std::to_string(accessoryNumber);
    Refresh();
}

void AvatarAccessory::Refresh() {
    const bool owned = eng::PlayerPrefs::HasKey(itemId);
    if (owned) {
        accessoryState = AccessoryState::Owned;
        if (gemCostObject) gemCostObject->SetActive(false);
    } else if (priceText) {
        priceText->SetText(std::to_string(price));
    }
    if (ownedObject) ownedObject->SetActive(owned);
}

void AvatarAccessory::ButtonPressed() {
    if (accessoryState == AccessoryState::Owned) {
        if (avatarControl) avatarControl->ChooseNewAvatar(avatarNumber);
        return;
    }
    // With a price of 50, a balance of 50 is refused and 51 goes through, leaving 1.
    if (!(price < GolfInfo::GemAmount())) {
        ShowEconomyPopup(ImageAndMessage, "Low On Gold?", "Head to the Shop to Get More!", gemSprite);
        return;
    }
    if (!BackendSignedIn()) {
        ShowEconomyPopup(MessageOnly, "Not Logged In", "Please Go To Player Profile to Log In");
        return;
    }
    if (avatarControl) avatarControl->ChooseNewAvatar(avatarNumber);
    // The key must be written before Refresh below, which reads it to switch the state to Owned.
    // Without that, the next press would charge again instead of just selecting.
    eng::PlayerPrefs::SetInt(itemId, 1);
    GolfInfo::SetGemAmount(GolfInfo::GemAmount() - price);
    TextContainScript::Update(-price, "gem");
    if (BackendManager::instance) BackendManager::instance->SubtractCurrency("GB", price);
    Refresh();
    MirrorUserData(itemId, "1");
    ShowEconomyPopup(ImageAndMessage, "New Avatar", "Bold Choice in Head Gear!", AvatarSelector::Picture(avatarNumber));
}

}  // namespace golf
