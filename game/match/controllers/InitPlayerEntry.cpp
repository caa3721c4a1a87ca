/*
 * Shows a golfer's avatar and a single text that holds either the name or the latest result. The
 * name is stored at initialization so it can replace a result when the next hole starts.
 */
#include "game/match/controllers/InitPlayerEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/AvatarPictures.h"

namespace golf {

void InitPlayerEntry::Initialize(const std::string& player, int avatarNumber) {
    if (avatar) avatar->sprite = AvatarPictures::SpriteOf(avatarNumber);
    playerName = player;
    ShowState(playerName);
}

// Only the text changes; a knocked-out line keeps its mark and red colour.
void InitPlayerEntry::BackToStart() { ShowState(playerName); }

void InitPlayerEntry::LostOut() {
    if (lostImage) lostImage->SetActive(true);
    if (playerInfoText) playerInfoText->color = {1, 0, 0, 1};
}

void InitPlayerEntry::ShowState(const std::string& state) {
    if (playerInfoText) playerInfoText->SetText(state);
}

}  // namespace golf
