/*
 * Decides what a golf bag item shows and what pressing it does. The state is worked out from the
 * stored ownership key and the current selection of the item's kind, and a press then acts on that
 * state: equip, buy, or send the player to the shop. Buying and equipping both write the selection
 * first and then work the state out again, so the buttons follow what was stored. A purchase is
 * settled on the device, and the backend is told afterwards.
 */
#include "game/economy/ShopAccessory.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/backend/BackendManager.h"
#include "game/economy/EconomyPopup.h"
#include "game/economy/GolfBagControl.h"
#include "game/economy/LevelCheck.h"
#include "game/economy/TextContainScript.h"
#include "game/economy/UserDataMirror.h"
#include "game/match/MatchInfo.h"
#include "game/profile/GolfInfo.h"

namespace golf {
namespace {

enum class Kind { None, Ball, Eliminate, Hole };

// By the prefix the id contains, tested in this order.
Kind KindOf(const std::string& shopId) {
    // A substring test, so the item number at the end does not matter: "golf.ardo.hole3" gives
    // Hole.
    if (shopId.find("golf.ardo.ball") != std::string::npos) return Kind::Ball;
    if (shopId.find("golf.ardo.eliminate") != std::string::npos) return Kind::Eliminate;
    if (shopId.find("golf.ardo.hole") != std::string::npos) return Kind::Hole;
    return Kind::None;
}

// Any kind but Ball and Eliminate reads the hole effect, so callers must rule out None first.
int Selection(Kind kind) {
    if (kind == Kind::Ball) return GolfInfo::CurrentBallSkin();
    if (kind == Kind::Eliminate) return GolfInfo::CurrentEliminateEffects();
    return GolfInfo::CurrentHoleEffects();
}

void Select(Kind kind, int number) {
    if (kind == Kind::Ball) GolfInfo::SetCurrentBallSkin(number);
    if (kind == Kind::Eliminate) GolfInfo::SetCurrentEliminateEffects(number);
    if (kind == Kind::Hole) GolfInfo::SetCurrentHoleEffects(number);
}

void ShowActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Scales the price in place, so the label, the balance check and the charge all use the same
// figure: 500 with a multiplier of 2 becomes 1000 in all three.
void ShopAccessory::Awake() {
    price *= MatchInfo::BallCostMultiplier;
    if (priceText) priceText->SetText(std::to_string(price));
}

void ShopAccessory::UpdateInteractableState() {
    Kind kind = KindOf(shopId);
    // With everything unlocked the ownership key is not consulted, so an item of a known kind is
    // never offered for sale.
    if (GolfInfo::UnlockAll()) {
        if (kind == Kind::None) return;
        SetAccessoryState(Selection(kind) == accessoryNumber ? AccessoryState::Used : AccessoryState::Owned);
        return;
    }
    // Only the presence of the key counts, not its value.
    if (!eng::PlayerPrefs::HasKey(shopId)) return SetAccessoryState(AccessoryState::NotBought);
    if (kind == Kind::None) return;
    SetAccessoryState(Selection(kind) == accessoryNumber ? AccessoryState::Used : AccessoryState::Owned);
}

void ShopAccessory::SetAccessoryState(AccessoryState state) {
    accessoryState = state;
    ShowActive(ownedObject, state != AccessoryState::NotBought);
    ShowActive(buyObject, state == AccessoryState::NotBought);
    if (state == AccessoryState::Used && usingText) usingText->SetText("In Use");
}

void ShopAccessory::ButtonPressed() {
    // Tested before the sign-in and the balance, so equipping an owned item works offline and
    // costs nothing.
    if (accessoryState == AccessoryState::Owned) return Equip();
    if (accessoryState == AccessoryState::Used) return;
    if (!BackendSignedIn()) {
        ShowEconomyPopup(MessageOnly, "Not Logged In", "Please Go To Player Profile to Log In");
        return;
    }
    long long balance = 0;
    if (isPremium) {
        balance = GolfInfo::GemAmount();
    } else if (auto cash = GolfInfo::Cash()) {
        balance = *cash;
    } else {
        return;  // an unreadable cash text is logged by Cash(); buying on it would lose the balance
    }
    // With a price of 500, a balance of 499 leads to the shop, while 500 buys and leaves 0.
    if (balance < price) return GoToStore();
    BuyLocalProduct();
}

void ShopAccessory::Equip() {
    Kind kind = KindOf(shopId);
    if (kind == Kind::None) return;
    // Must precede the refresh at the end, which compares the stored selection with this item's
    // number to turn Owned into Used.
    Select(kind, accessoryNumber);
    if (kind == Kind::Hole) {
        ShowEconomyPopup(BlackPopUp, "Hole FX Updated", "New Effect Will Appear Next Hole", rewardImage);
        if (bagControl) bagControl->ShowNewBlack(rewardImage);
    } else {
        bool ball = kind == Kind::Ball;
        ShowEconomyPopup(ImageAndMessage, ball ? "Ball Updated" : "Elimination FX Updated",
                         ball ? "New Ball Will Appear Next Hole" : "New Effect Will Appear Next Hole", rewardImage);
        if (bagControl) bagControl->ShowNew(rewardImage);
    }
    eng::audio::SoundPlayer::Play("MySounds", "BallChange");
    UpdateInteractableState();
}

void ShopAccessory::GoToStore() {
    if (mainMenuGraph) mainMenuGraph->GoTo("ShopNode");
    ShowEconomyPopup(ImageAndMessage, "Low On Coins?", "Head to the Shop to Get More Coinage!");
}

// Takes the kind from an exact match of typeString, while the state comes from shopId, so both
// must name the same kind. An unknown typeString returns before anything is stored or charged.
void ShopAccessory::BuyLocalProduct() {
    Kind kind = typeString == "golf.ardo.ball"        ? Kind::Ball
                : typeString == "golf.ardo.hole"      ? Kind::Hole
                : typeString == "golf.ardo.eliminate" ? Kind::Eliminate
                                                      : Kind::None;
    if (kind == Kind::None) return;
    std::string title = kind == Kind::Ball   ? "Upgraded Ball!"
                        : kind == Kind::Hole ? (isPremium ? "Upgraded Hole FX!" : "Upgraded FXs!")
                                             : (isPremium ? "Upgraded FX!" : "Upgraded FXs!");
    std::string message =
        kind == Kind::Ball ? "Your New Ball Awaits You on the Course!" : "Your New FXs Awaits You on the Course!";
    // Committed locally first: selection, ownership and balance, then the counter and the backend.
    Select(kind, accessoryNumber);
    eng::PlayerPrefs::SetInt(shopId, 1);
    if (isPremium)
        GolfInfo::SetGemAmount(GolfInfo::GemAmount() - price);
    else
        GolfInfo::SubtractCash(price);
    // Comes after the new balance is stored, as the counter bar requires; the negative amount
    // shows as a spend.
    TextContainScript::Update(-price, isPremium ? "gem" : "coin");
    if (BackendManager* backend = BackendManager::instance) {
        backend->SubtractCurrency(isPremium ? "GM" : "GC", price);
        // Also off the balance the next sign-in reconciles: booked under "GC" or "GM" alone, the spend stayed on
        // the service's balance and the next sign-in gave it back.
        backend->SubtractCurrency(isPremium ? "GB" : "ST", price);
    }
    // Selection and key are both stored by now, so a bought item goes straight to Used without a
    // second press.
    UpdateInteractableState();
    if (kind == Kind::Hole) {
        if (bagControl) bagControl->ShowNewBlack(rewardImage, false);
        ShowEconomyPopup(BlackPopUp, title, message, rewardImage);
    } else {
        if (bagControl) bagControl->ShowNew(rewardImage);
        ShowEconomyPopup(ImageAndMessage, title, message, rewardImage);
    }
    MirrorUserData(shopId, "1");
}

}  // namespace golf
