#pragma once
// Plays the player's ball by the bots' own rules, for scripts and benchmarks that play matches without a hand: at
// skill band N it waits like a bot after each stop (one frame, then 0.7-1.7 s and 0.3-1.2 s), aims at a random
// target of the zone the ball lies in (or straight at the cup with power 1 when no zone or target serves) with the
// band's aim and power errors, and shoots through the ball's own MakeShot. It removes itself when the hole ends:
// the ball is in the cup (single-player: the level is finished or failed), its one closest-to-the-pin shot is
// taken, or another hole has been loaded, and says so in
// the log ("Autoplay: the hole ended after N shots"). With `wholeMatch` it stays through a match and plays each hole
// the match loads next, until the match ends or the ball is knocked out with its object.
#include <string>

#include "engine/core/Component.h"
#include "game/bots/GolfBotData.h"

namespace golf {

class AI_Zone;
class BallBehaviour;
class Level;

class BotAutoplay : public eng::Component {
public:
    // Null (and the reason in `error`) without a player ball or for a band outside the skill table.
    static BotAutoplay* Attach(eng::World& world, int band, bool wholeMatch, std::string* error);

    GolfBotData skill;
    bool wholeMatch = false;

    void Start() override;
    void Update() override;

    int shots() const { return shots_; }

private:
    eng::Coroutine TakeShot();
    AI_Zone* ZoneOfBall() const;
    bool HoleEnded() const;

    BallBehaviour* ball_ = nullptr;
    Level* hole_ = nullptr;
    bool aiming_ = false;
    bool holeOver_ = false;
    int shots_ = 0;
};

}  // namespace golf
