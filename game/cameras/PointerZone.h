#pragma once
// A trigger volume that starts the automatic turn of the rig towards a point of interest, or towards the cup,
// when the moving player's ball enters it. Off while the settings value "CinemaVal" is not 1.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace golf {

class PointerZone : public eng::Component {
public:
    eng::GameObject* pointAt = nullptr;
    bool isCup = false;
    bool _cameraSwitch = false;

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace golf
