#pragma once
// One golfer's standing on the current hole, kept by the match controller in registration order (player first,
// then bots by seat), which is also the order ties keep.
#include <string>

namespace golf {

struct MpPlayer {
    std::string pseudo;     // display name
    int holeEffect = 0;     // hole-out effect index; the player's is read from the profile instead
    int holes = 0;          // race: 1 once holed out (or scored at the time-out) on this hole; closest never counts it
    float hits = 0;         // the score on this hole: race 0 in the cup or the distance at the time-out; closest the
                            // reported score (-1 in the cup)
    int actorId = 0;        // the seat: 0 the player, 1 to 5 the bots
    bool reported = false;  // a report for this hole has been counted; a second one is ignored
};

}  // namespace golf
