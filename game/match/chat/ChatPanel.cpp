/*
 * Runs the emote window and the bubble that shows a picked emote. A pick goes through SendSmile,
 * which fills the bubble, toggles the window and passes the number to the chat manager, which
 * hands it back through ReceiveSmile. The open flag drives both the window's visibility and the
 * choice of slide trigger, so opening and closing share one toggle.
 */
#include "game/match/chat/ChatPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/match/chat/InGameChatManager.h"

namespace golf {

void ChatPanel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ChatPanel::Update() {
    if (window) ClickedOutside(*window);
}

void ChatPanel::SendSmile(int index) {
    eng::Log::Info("Show Smile");
    if (animator && animator->IsInState("Smile")) return;
    SetupSmile(index);
    // This is a toggle: picked from the open window, an emote closes it.
    ShowWindow();
    if (InGameChatManager::instance) InGameChatManager::instance->SendSmile(true, index);
}

void ChatPanel::ShowWindow() {
    eng::Log::Info("MoveWindowsStep1");
    // The old value is kept because the flag flips before the trigger is chosen.
    const bool wasOpen = state;
    state = !state;
    // Shut, the panel is off the screen; the slide is the animator's.
    if (window) window->gameObject().SetActive(state);
    if (wasOpen) {
        eng::Log::Info("ShouldCloseWindow");
        if (moveAnimator) moveAnimator->SetTrigger("ClosePanel");
    } else {
        eng::Log::Info("ShouldShowWindow");
        if (moveAnimator) moveAnimator->SetTrigger("OpenPanel");
    }
}

void ChatPanel::ReceiveSmile(int index) { SetupSmile(index); }

void ChatPanel::SetupSmile(int index) {
    const ChatItem* item = GetSelectedSmile(index);
    // An unknown number leaves the bubble's picture and animation untouched.
    if (!item) {
        eng::Log::Warning("No emote " + std::to_string(index) + " to show");
        return;
    }
    if (smile) {
        smile->sprite = item->sprite;
        // The builder leaves the picture disabled, so the first emote has to switch it on.
        smile->SetEnabled(true);
    }
    if (animator) animator->SetTrigger("Show");
}

const ChatItem* ChatPanel::GetSelectedSmile(int index) const {
    // If two items share a number, the first in the list is taken.
    for (const ChatItem& item : chatItems)
        if (item.index == index) return &item;
    return nullptr;
}

void ChatPanel::ClickedOutside(const eng::ui::RectTransform& rect) {
    // Closing clears the open flag, so a press held over several frames does not toggle the window
    // back.
    if (!state || !eng::Input::GetMouseButton(0)) return;
    if (!rect.ContainsScreenPoint(eng::Input::mousePosition())) ShowWindow();
}

}  // namespace golf
