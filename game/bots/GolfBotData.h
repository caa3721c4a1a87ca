#pragma once
// A bot's skill: how far its aim and its power stray from what the hole's aiming data asks for.
#include <vector>

namespace golf {

struct GolfBotData {
    float aimAccuracy = 1;    // half-width in degrees of the random yaw error
    float powerAccuracy = 1;  // 1: no power error; 0: up to +/-50 % of the target's power

    // The skill table by band, 0 to 3: steady beginners who overshoot and miss the line, up to sharp players whose
    // error is small enough to hold the calibrated line through a gap.
    static const std::vector<GolfBotData>& Table();
};

}  // namespace golf
