#pragma once
// Places the bird's-eye camera each time it is switched on: high over the middle between the player's ball and the
// cup, seen from behind the ball, so the whole way to the cup is in view. Without a cup it looks down on the ball.
#include "engine/core/Component.h"

namespace golf {

class BirdsEyeFraming : public eng::Component {
public:
    float minHeight = 9;
    float heightPerDistance = 0.9f;  // the longer the way, the higher the view
    float backPerDistance = 0.8f;

    void OnEnable() override;
};

}  // namespace golf
