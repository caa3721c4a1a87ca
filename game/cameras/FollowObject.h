#pragma once
// Keeps this object at an offset from another, after all frame updates: world offset plus an offset along the
// target's own right, up and forward axes; optionally with the target's local rotation.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace golf {

class FollowObject : public eng::Component {
public:
    eng::Transform* ObjectToFollow = nullptr;
    eng::Vector3 WorldOffset{0, 0, 0};
    eng::Vector3 LocalOffset{0, 0, 0};
    bool MatchRotation = false;

    void LateUpdate() override;
};

}  // namespace golf
