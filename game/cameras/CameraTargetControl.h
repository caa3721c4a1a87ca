#pragma once
// Points one virtual camera at a target: the loser camera that shows a knocked-out opponent.
#include "engine/core/Component.h"

namespace eng {
class Transform;
class VirtualCamera;
}  // namespace eng

namespace golf {

class CameraTargetControl : public eng::Component {
public:
    eng::VirtualCamera* VirtualCameraBase = nullptr;

    void SetTarget(eng::Transform* target);
};

}  // namespace golf
