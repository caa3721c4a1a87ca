/*
 * Picks the banner text for an opponent's booster, puts it in the label and fires the animator
 * trigger that presents it.
 */
#include "game/match/boosters/BoosterHintsPanel.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace golf {

void BoosterHintsPanel::ShowBoosterUsageHint(BoostersInfo::BoosterType boosterType) {
    // Stays null for a type without a text below, and the label is then left alone.
    const char* hint = nullptr;
    switch (boosterType) {
        case BoostersInfo::BoosterType::stopBall:
            hint = "Opponent Used a Stop Booster!";
            break;
        case BoostersInfo::BoosterType::speedBoost:
            hint = "Opponent Used a Speed Booster!";
            break;
        case BoostersInfo::BoosterType::chipBall:
            hint = "Opponent Used a Chip Ball!";
            break;
        default:
            break;
    }
    if (hint && hintText) hintText->SetText(hint);
    // The label and the animator are tested separately, so the panel works with either one unset.
    if (myAnimator) myAnimator->SetTrigger("showHint");
}

}  // namespace golf
