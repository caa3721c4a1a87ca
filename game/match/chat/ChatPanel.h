#pragma once
// The match screen's emote panel: slides open and shut, shows a picked emote in the player's bubble, and shuts by
// itself on a touch outside it. Emotes stay on the device: the only recipient is this panel.
#include <vector>

#include "engine/core/Component.h"
#include "game/match/chat/ChatItem.h"

namespace eng {
class Animator;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace eng

namespace golf {

class ChatPanel : public eng::Component {
public:
    static inline ChatPanel* instance = nullptr;

    eng::Animator* moveAnimator = nullptr;  // triggers "OpenPanel", "ClosePanel"
    eng::Animator* animator = nullptr;      // the bubble: trigger "Show", state "Smile" while on show
    eng::ui::Image* smile = nullptr;
    std::vector<ChatItem> chatItems;
    eng::ui::RectTransform* window = nullptr;
    bool state = false;  // open

    void Awake() override { instance = this; }
    void OnDestroy() override;
    void Update() override;

    void SendSmile(int index);  // an emote button; ignored while the previous emote is on show
    void ShowWindow();          // opens the panel when shut, shuts it when open
    void ReceiveSmile(int index);
    void SetupSmile(int index);
    const ChatItem* GetSelectedSmile(int index) const;  // null when no item has that number
    void ClickedOutside(const eng::ui::RectTransform& rect);
};

}  // namespace golf
