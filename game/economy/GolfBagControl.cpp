/*
 * Switches the bag's tabs and sets the pictures of the current and new items. ChangePanel reads
 * the equipped indices from GolfInfo, while ShowNew and ShowNewBlack take the picture from their
 * caller.
 */
#include "game/economy/GolfBagControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/economy/Tabs.h"
#include "game/profile/GolfInfo.h"

namespace golf {
namespace {

// An index outside the list, negative included, leaves the previous picture standing. The sign is
// tested before the cast, which would turn -1 into a huge size.
void SetPicture(eng::ui::Image* image, const std::vector<std::string>& sprites, int index) {
    if (image && index >= 0 && size_t(index) < sprites.size()) image->sprite = sprites[size_t(index)];
}

void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void GolfBagControl::ChangePanel(int panelNumber) {
    ShowTab(panelButtons, panelContains, panelNumber);
    if (newlyEquip) newlyEquip->sprite = questionMarkSprite;
    bool dark = panelNumber == 1;
    SetActive(blackCurrentBackground, dark);
    SetActive(blackNewBackground, dark);
    if (panelNumber == 0) SetPicture(currentEquip, currentBallSprite, GolfInfo::CurrentBallSkin());
    if (panelNumber == 1) SetPicture(currentBlackEquip, currentHoleEffectSprite, GolfInfo::CurrentHoleEffects());
    if (panelNumber == 2) SetPicture(currentEquip, currentEliminationEffectSprite, GolfInfo::CurrentEliminateEffects());
}

void GolfBagControl::ShowNew(const std::string& picture) {
    if (newlyEquip) newlyEquip->sprite = picture;
}

// Passing false for showBackdrop leaves the backdrop as it is; it does not hide it.
void GolfBagControl::ShowNewBlack(const std::string& picture, bool showBackdrop) {
    if (showBackdrop) SetActive(blackNewBackground, true);
    if (newBlackEquip) newBlackEquip->sprite = picture;
}

}  // namespace golf
