#pragma once
// The match screen's emote corner: the chat button, the sliding panel with one button per emote, the player's
// emote bubble, and the relay that delivers an emote back to this panel.
namespace eng {
class GameObject;
}

namespace golf {

class ChatPanel;

struct ChatPanelBuilder {
    static constexpr int kEmotes = 4;
    static ChatPanel& Build(eng::GameObject& parent);
};

}  // namespace golf
