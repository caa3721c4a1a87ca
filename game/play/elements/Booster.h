#pragma once
// A push pad: every physics step, every body inside is accelerated along the pad's forward axis, whatever its
// mass and whoever owns it.
#include "engine/core/Component.h"

namespace golf {

class Booster : public eng::Component {
public:
    float boosterPower = 0;

    void OnTriggerStay(eng::Collider& other) override;
};

}  // namespace golf
