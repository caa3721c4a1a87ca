#pragma once
// A sign or flag that turns to face the camera when the scene starts. It faces the live view of its first frame,
// once the camera system has picked it, not the view before the camera system's first update.
#include "engine/core/Component.h"

namespace golf {

class RotateTo : public eng::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void FaceCamera();

    int _hook = 0;  // the one-shot hook after the camera brain's update, 0 once it ran
};

}  // namespace golf
