/*
 * Makes one currency bar reachable through Instance and fills its counters from the stored
 * balances. OnEnable shows the totals alone; UpdateText also shows the change and triggers its
 * animation.
 */
#include "game/economy/TextContainScript.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/profile/GolfInfo.h"

namespace golf {

TextContainScript* TextContainScript::Instance = nullptr;

void TextContainScript::Awake() { Instance = this; }

void TextContainScript::OnDestroy() {
    // A newer bar may have taken Instance in its own Awake, and the end of the older one must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void TextContainScript::OnEnable() {
    if (coinText) coinText->SetText(GolfInfo::CoinOfString());
    if (goldText) goldText->SetText(std::to_string(GolfInfo::GemAmount()));
}

void TextContainScript::UpdateText(long long amount, const std::string& textType) {
    eng::ui::Text *delta = nullptr, *total = nullptr;
    eng::Animator* animation = nullptr;
    std::string balance;
    if (textType == "coin") {
        delta = coinDeltaText, total = coinText, animation = coinDelta, balance = GolfInfo::CoinOfString();
    } else if (textType == "gem") {
        delta = goldDeltaText, total = goldText, animation = goldDelta, balance = std::to_string(GolfInfo::GemAmount());
    } else {
        return;
    }
    // The amount is only displayed, -10 as "-10"; the total comes from the store, not from adding
    // the amount.
    if (delta) delta->SetText(std::to_string(amount));
    if (total) total->SetText(balance);
    if (animation) animation->SetTrigger("Play");
}

}  // namespace golf
