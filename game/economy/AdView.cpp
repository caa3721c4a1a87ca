/*
 * Polls the ad services after each frame's updates and mirrors the active ad on a panel. Build
 * creates the widgets, LateUpdate switches and fills them, and ClosePressed passes the press to
 * the service, whose state then hides the panel.
 */
#include "game/economy/AdView.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/economy/EconomyServices.h"

namespace golf {

namespace ui = eng::ui;

// Mediation wins if both services report an ad.
eng::HouseAdService* AdView::Showing() const {
    EconomyServices* services = EconomyServices::Of(world());
    if (!services) return nullptr;
    if (services->mediation.showing()) return &services->mediation;
    if (services->network.showing()) return &services->network;
    return nullptr;
}

void AdView::LateUpdate() {
    eng::HouseAdService* ad = Showing();
    // SetActive is called only when the state has to change, not every frame.
    if (screen && screen->activeSelf() != (ad != nullptr)) screen->SetActive(ad != nullptr);
    if (!ad) return;
    // Rounding up keeps the count above zero until time is out: 4.2 seconds left reads 5, and 0.3
    // reads 1.
    int left = int(std::ceil(ad->secondsLeft()));
    if (countdownText) countdownText->SetText(left > 0 ? "Reward in " + std::to_string(left) : "Thanks for watching!");
    if (closeLabel) closeLabel->SetText(left > 0 ? "Skip" : "Close");
}

void AdView::ClosePressed() {
    // The ad is looked up again at the press, so one that has already ended is ignored.
    if (eng::HouseAdService* ad = Showing()) ad->Close();
}

AdView& AdView::Build(eng::World& world) {
    auto& canvas = ui::CreateCanvas(world, "AdCanvas", 100);
    world.DontDestroyOnLoad(canvas);
    auto& view = canvas.AddComponent<AdView>();
    auto& screen = ui::CreateImage(canvas, "AdScreen", ui::Placement::Stretch(), "", {0.05f, 0.07f, 0.16f, 1});
    view.screen = &screen.gameObject();
    ui::CreateImage(*view.screen, "AdPicture", ui::Placement::At({0, 120}, {420, 420}), "ball/17");
    ui::CreateText(*view.screen, "AdTitle", ui::Placement::At({0, 400}, {1400, 110}), "Mini Golf Club: Galaxy Balls!",
                   64);
    view.countdownText = &ui::CreateText(*view.screen, "AdCountdown", ui::Placement::At({0, -230}, {900, 90}), "", 52);
    auto& close = ui::CreateButton(*view.screen, "AdClose", ui::Placement::Anchored({1, 1}, {-40, -40}, {220, 110}),
                                   "Skip", [&view] { view.ClosePressed(); });
    view.closeLabel = close.gameObject().transform().Find("Label")
                          ? close.gameObject().transform().Find("Label")->gameObject().GetComponent<ui::Text>()
                          : nullptr;
    // Only the panel is switched off. The view sits on the canvas, which stays active, so
    // LateUpdate can still turn the panel on.
    view.screen->SetActive(false);
    return view;
}

}  // namespace golf
