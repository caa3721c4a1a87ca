/*
 * Each enabling starts a coroutine that reads the balance after the delay, so the label shows the
 * value of that moment and does not follow later changes.
 */
#include "game/ui/UpdateText.h"

#include "engine/ui/Text.h"
#include "game/profile/GolfInfo.h"

namespace golf {

std::string UpdateText::TextOf(TextType type) {
    switch (type) {
        case TextType::Coins:
            return GolfInfo::CoinOfString();
        case TextType::Crown:
            return std::to_string(GolfInfo::CrownAmount());
        case TextType::Points:
            return std::to_string(GolfInfo::XPoint()) + "/" + std::to_string(GolfInfo::MaxPoint());
        case TextType::Gems:
            return std::to_string(GolfInfo::GemAmount());
    }
    // Reached only by a value outside the enum; the label then becomes empty.
    return {};
}

void UpdateText::OnEnable() { StartCoroutine(WriteSoon()); }

eng::Coroutine UpdateText::WriteSoon() {
    co_await eng::Wait(kDelay);
    if (textText) textText->SetText(TextOf(typeText));
}

}  // namespace golf
