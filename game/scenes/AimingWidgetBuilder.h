#pragma once
// The aiming widget's parts on a canvas: power circle, pull-back band, arrow and five strength arrows under one
// visual root, held by the ShotSelector that switches, scales, fades and tints them.
namespace eng {
class GameObject;
namespace ui {
class NavigationGraph;
}
}  // namespace eng

namespace golf {

class BallBehaviour;
class ShotSelector;

struct AimingWidgetBuilder {
    static ShotSelector& Build(eng::GameObject& canvas, BallBehaviour& ball);
    // The widget is drawn above every node of the play screen, but only its play node has a shot to aim: not a
    // match's lobby before it, nor the end, fail or knock-out views after (a single-player ball comes to rest in
    // the cup after the hole is decided and asks for the widget).
    static void AimOnlyOnPlayNode(ShotSelector& aiming, const eng::ui::NavigationGraph& graph);
};

}  // namespace golf
