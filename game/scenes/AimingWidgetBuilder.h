#pragma once
// The aiming widget's parts on a canvas: power circle, pull-back band, arrow and five strength arrows under one
// visual root, held by the ShotSelector that switches, scales, fades and tints them.
namespace eng {
class GameObject;
}

namespace golf {

class BallBehaviour;
class ShotSelector;

struct AimingWidgetBuilder {
    static ShotSelector& Build(eng::GameObject& canvas, BallBehaviour& ball);
};

}  // namespace golf
