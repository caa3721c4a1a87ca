/*
 * Assembles the aiming widget as one object tree and hands its parts to a ShotSelector, which does
 * the work at run time. Build creates the parts first, stores pointers to them in the selector,
 * then links selector and ball to each other. AimOnlyOnPlayNode is a separate step for scenes with
 * a navigation graph and fills the selector's inPlay test.
 */
#include "game/scenes/AimingWidgetBuilder.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/shot/ShotSelector.h"

namespace golf {

using eng::ui::Placement;

ShotSelector& AimingWidgetBuilder::Build(eng::GameObject& canvas, BallBehaviour& ball) {
    eng::GameObject& holder = eng::ui::CreateElement(canvas, "AimingWidget", Placement::Stretch());
    auto& selector = holder.AddComponent<ShotSelector>();
    // The root sits on the ball's screen point; the finger goes down anywhere on the circle around it.
    eng::GameObject& widget = eng::ui::CreateElement(holder, "Widget", Placement::Anchored({0, 0}, {0, 0}, {0, 0}));
    eng::ui::Image& circle =
        eng::ui::CreateImage(widget, "PowerCircle", Placement::At({0, 0}, {260, 260}), "power_circle", {1, 1, 1, 0.8f});
    eng::ui::Image& band =
        eng::ui::CreateImage(widget, "Pullback", Placement::Anchored({0.5f, 0}, {0, 0}, {60, 300}), "pullback");
    // With the pivot on its top edge the band hangs down from the ball's point, and scaling its
    // height moves only the lower end.
    band.rectTransform()->pivot = {0.5f, 1};
    // Only the circle is left to take the pointer; a band or arrow that took it would swallow
    // touches meant for the circle.
    band.raycastTarget = false;
    eng::ui::Image& arrow =
        eng::ui::CreateImage(widget, "BallArrow", Placement::Anchored({0.5f, 0}, {0, 140}, {90, 120}), "ball_arrow");
    arrow.raycastTarget = false;

    selector.widget = &widget;
    selector.powerCircle = &circle.gameObject();
    selector.pullback = &band.gameObject();
    selector.ballArrow = &arrow.gameObject();
    selector.ball = &ball.gameObject();
    selector.colorImages.push_back(&arrow);
    for (int i = 0; i < 5; ++i) {
        // Centres climb from 220 in steps of 50 up to 420 for the fifth; at 40 high, neighbours
        // keep a gap of 10.
        eng::ui::Image& front =
            eng::ui::CreateImage(widget, "FrontArrow" + std::to_string(i),
                                 Placement::Anchored({0.5f, 0}, {0, 220.0f + 50.0f * i}, {70, 40}), "front_arrow");
        front.raycastTarget = false;
        front.gameObject().SetActive(false);
        selector.frontArrows.push_back(&front.gameObject());
        selector.colorImages.push_back(&front);
    }
    ball.shotSelector = &selector;
    return selector;
}

// The graph is captured by reference and asked anew on each call, so it must live as long as the
// selector may call inPlay.
void AimingWidgetBuilder::AimOnlyOnPlayNode(ShotSelector& aiming, const eng::ui::NavigationGraph& graph) {
    aiming.inPlay = [&graph] { return graph.IsActive("PlayNode"); };
}

}  // namespace golf
