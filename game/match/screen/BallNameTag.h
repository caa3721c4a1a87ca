#pragma once
// A golfer's name floating above its ball on the match screen, placed every frame where the live camera shows the
// ball, hidden while the ball is behind the camera or gone.
#include "engine/core/Component.h"

namespace eng {
class Transform;
}

namespace golf {

class BallNameTag : public eng::Component {
public:
    static constexpr float kHeightAboveBall = 0.32f;

    eng::Transform* target = nullptr;  // the ball; cleared when its object is destroyed

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    int _destroyListener = 0;
};

}  // namespace golf
