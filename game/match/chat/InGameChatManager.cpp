/*
 * Hands an emote number to the current chat panel, and drops it when the flag is false or no panel
 * exists.
 */
#include "game/match/chat/InGameChatManager.h"

#include "game/match/chat/ChatPanel.h"

namespace golf {

void InGameChatManager::SendSmile(bool shouldSendRcp, int index) {
    if (shouldSendRcp && ChatPanel::instance) ChatPanel::instance->ReceiveSmile(index);
}

}  // namespace golf
