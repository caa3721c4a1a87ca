/*
 * Assembles the emote corner in code and wires its parts to one ChatPanel. The window holds the
 * emote buttons, while the bubble and the chat button hang from the root, so they do not vanish
 * when the window is deactivated. The emote number ties a button's listener to its entry in the
 * panel's list.
 */
#include "game/match/chat/ChatPanelBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/match/chat/ChatPanel.h"
#include "game/match/chat/InGameChatManager.h"

namespace golf {

using eng::ui::Placement;

namespace {
// Pictures the renderer draws: a star and three ball skins.
constexpr const char* kEmoteSprites[ChatPanelBuilder::kEmotes] = {"star", "BallSkin17", "BallSkin4", "BallSkin3"};
}  // namespace

ChatPanel& ChatPanelBuilder::Build(eng::GameObject& parent) {
    eng::GameObject& root = eng::ui::CreateElement(parent, "ChatPanel");
    auto& panel = root.AddComponent<ChatPanel>();
    // Sits on the same root as the panel, so both share one lifetime.
    root.AddComponent<InGameChatManager>();

    eng::GameObject& window =
        eng::ui::CreateElement(root, "EmoteWindow", Placement::Anchored({1, 0}, {-40, 220}, {440, 130}));
    panel.window = window.GetComponent<eng::ui::RectTransform>();
    panel.moveAnimator = &window.AddComponent<eng::Animator>();
    // Starts inactive to agree with the panel's open flag, which starts false.
    window.SetActive(false);
    // Buttons are 100 wide at a step of 107.5, so they start at 10, 117.5, 225 and 332.5 with gaps
    // of 7.5.
    for (int i = 0; i < kEmotes; ++i) {
        const std::string sprite = kEmoteSprites[i];
        // The loop index is the number that the listener below sends, so the lookup finds this
        // picture.
        panel.chatItems.push_back({i, sprite});
        eng::ui::Button& button =
            eng::ui::CreateButton(window, "Emote" + std::to_string(i),
                                  Placement::Anchored({0, 0.5f}, {10.0f + 107.5f * float(i), 0}, {100, 100}), "");
        eng::ui::CreateImage(button.gameObject(), "Picture", Placement::Stretch(8), sprite);
        // The index is captured by value, as the loop variable is gone by the time of a press.
        button.onClick.AddListener([&panel, i] { panel.SendSmile(i); });
    }

    eng::GameObject& bubble =
        eng::ui::CreateElement(root, "EmoteBubble", Placement::Anchored({0, 1}, {520, -40}, {120, 120}));
    panel.smile = &eng::ui::CreateImage(bubble, "Smile", Placement::Stretch());
    // Hidden until the first emote, so the bubble does not show an unpicked picture.
    panel.smile->SetEnabled(false);
    panel.animator = &bubble.AddComponent<eng::Animator>();

    eng::ui::CreateButton(root, "ChatButton", Placement::Anchored({1, 0}, {-40, 60}, {140, 140}), "Emote",
                          [&panel] { panel.ShowWindow(); });
    return panel;
}

}  // namespace golf
