#pragma once
// The cup: a trigger at the bottom of the hole. The player's ball ends the level once (single-player: the level
// controller's GameOver, through PlayReports; matches: the ball's BallInHole); a bot's ball is told on every entry and
// guards itself. Its position is the hole's reference point for distances, effects and pointer zones.
#include "engine/core/Component.h"

namespace golf {

class triggerControl : public eng::Component {
public:
    bool isInHole = false;  // the player's ball has already been handled

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace golf
