#pragma once
// What the cup and the out-of-bounds volumes call on a computer opponent's ball. The bot's component implements
// it; the volumes find it on the ball object tagged "ballbot".
namespace golf {

class BotBall {
public:
    virtual ~BotBall() = default;
    virtual void BallInHole() = 0;
    virtual void OutOfBounds() = 0;
};

}  // namespace golf
