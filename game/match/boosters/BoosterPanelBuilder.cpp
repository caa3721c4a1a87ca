/*
 * Assembles the booster interface of a match: a row of buttons, the hint banner and a popup. Build
 * walks the kButtons table, and each row becomes a button whose click goes to its own
 * InGameBoosterButton. The panel collects these components in order, and both the layout and the
 * chip animator setup depend on that order. The panel and banner go under `parent`, while the
 * popup is created on the canvas.
 */
#include "game/match/boosters/BoosterPanelBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "game/match/boosters/BoosterHintsPanel.h"
#include "game/match/boosters/InGameBoosterButton.h"
#include "game/match/boosters/InGameBoostersPanel.h"

namespace golf {

using eng::ui::Placement;
using Type = BoostersInfo::BoosterType;

namespace {
// One row of the button table: object name, caption, booster type and the two activity flags
// copied to the component.
struct ButtonDesc {
    const char* name;
    const char* label;
    Type type;
    bool activeOnShot, activeOnStop;
};
// Each row sets exactly one of the two flags; only the chip uses activeOnStop. Chip has to stay
// first, because Build takes the front button as the chip.
constexpr ButtonDesc kButtons[] = {{"ChipBooster", "Chip", Type::chipBall, false, true},
                                   {"SpeedBooster", "Speed", Type::speedBoost, true, false},
                                   {"StopBooster", "Stop", Type::stopBall, true, false},
                                   {"RestartBooster", "Undo", Type::restart, true, false}};
}  // namespace

InGameBoostersPanel& BoosterPanelBuilder::Build(eng::GameObject& canvas, eng::GameObject& parent, BallBehaviour& ball,
                                                bool withRestart) {
    eng::GameObject& panelObject =
        eng::ui::CreateElement(parent, "BoostersPanel", Placement::Anchored({0, 0}, {40, 40}, {700, 170}));
    auto& panel = panelObject.AddComponent<InGameBoostersPanel>();
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonDesc& d = kButtons[i];
        // Without restart the panel holds three buttons instead of four.
        if (d.type == Type::restart && !withRestart) continue;
        // The x offset counts the buttons already added, not the table index, so a skipped row
        // leaves no gap. Offsets run 0, 175, 350, 525: 160 wide with 15 between.
        eng::ui::Button& button = eng::ui::CreateButton(
            panelObject, d.name, Placement::Anchored({0, 0}, {175.0f * float(panel.buttons.size()), 0}, {160, 160}),
            d.label);
        auto& booster = button.gameObject().AddComponent<InGameBoosterButton>();
        booster.boosterType = d.type;
        booster.activeOnShot = d.activeOnShot;
        booster.activeOnStop = d.activeOnStop;
        // Kept as a pointer, so the ball must outlive any use the buttons make of it.
        booster.ballScript = &ball;
        booster.canvasGroup = &button.gameObject().AddComponent<eng::ui::CanvasGroup>();
        button.onClick.AddListener([&booster] { booster.TriggerBooster(); });
        panel.buttons.push_back(&booster);
    }
    // Safe to dereference, since only the restart row can be skipped and the list is never empty.
    InGameBoosterButton& chip = *panel.buttons.front();
    chip.animator = &chip.gameObject().AddComponent<eng::Animator>();
    // The chip's animator starts disabled, and the panel gets the same pointer through
    // chipAnimator.
    chip.animator->SetEnabled(false);
    panel.chipAnimator = chip.animator;

    eng::GameObject& banner =
        eng::ui::CreateElement(parent, "BoosterHint", Placement::Anchored({0.5f, 1}, {0, -200}, {900, 90}));
    auto& hints = banner.AddComponent<BoosterHintsPanel>();
    // Starts empty; ShowBoosterUsageHint fills it in.
    hints.hintText = &eng::ui::CreateText(banner, "HintText", Placement::Stretch(), "");
    hints.myAnimator = &banner.AddComponent<eng::Animator>();

    eng::ui::CreatePopup(canvas, eng::ui::PopupDesc("TournamentPopUp").Labels({"2 Boosters Per Match"}).Button("OK"));
    return panel;
}

}  // namespace golf
