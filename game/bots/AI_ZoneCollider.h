#pragma once
// Course-view markers of the aiming data, with no effect on play: a zone's box (AI_ZoneCollider) and a point a
// designer shoots from to see the zone's shots (AI_ShotTester).
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace golf {

class AI_ZoneCollider : public eng::Component {
public:
    eng::Vector4 GizmoColor{0, 0, 1, 1};
};

class AI_ShotTester : public eng::Component {
public:
    static constexpr float kGizmoSize = 0.15f;
    eng::Vector4 GizmoColor{1, 0, 0, 1};
};

}  // namespace golf
