/*
 * Copies one entry into the window's fields and skips those not set. Padding turns level 5 into
 * "05" and leaves 123 as it is.
 */
#include "game/ui/InitStats.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/MembersList.h"

namespace golf {

void InitStats::Fill(const MembersList& entry) {
    if (LoginText) LoginText->SetText(entry.Login);
    if (LevelText) LevelText->SetText(eng::Format::ZeroPadded(entry.Level, 2));
    if (WinsText) WinsText->SetText(eng::Format::ZeroPadded(entry.totalWins, 2));
    if (GainText) GainText->SetText(entry.Gain);
    if (Avatar) Avatar->sprite = entry.avatar;
}

}  // namespace golf
