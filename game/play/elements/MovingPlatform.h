#pragma once
// A platform that runs back and forth between two world limits, pausing at each end. Mode Y moves it along its
// local z axis with SpeedZ, mode Z along its local y axis with SpeedY: a platform turned -90 degrees about x thus
// goes up and down in mode Y and back and forth along world z in mode Z.
#include "engine/core/Component.h"

namespace golf {

class MovingPlatform : public eng::Component {
public:
    enum class XYZ { X = 0, Y = 1, Z = 2 };

    XYZ Direction = XYZ::X;
    float WaitTime = 2;
    float SpeedX = 2, SpeedY = 2, SpeedZ = 2;
    float MaxX = 5, MaxY = 5, MaxZ = 5;
    float MinX = 0, MinY = 0, MinZ = 0;
    bool Wait = true;  // pause at the next limit
    bool b = true;     // a pause may start

    void Update() override;

    float directionX() const { return DirectionX; }
    float directionY() const { return DirectionY; }
    float directionZ() const { return DirectionZ; }

private:
    // One limit reached: reverse (after a pause), or start the pause and pin the coordinate to the limit.
    void AtLimit(float& directionValue, float newDirection, int axis, float limit,
                 eng::Coroutine (MovingPlatform::*pause)());
    eng::Coroutine WaitX();
    eng::Coroutine WaitY();
    eng::Coroutine WaitZ();
    eng::Coroutine Pause(float& directionValue);

    float DirectionX = 1, DirectionY = 1, DirectionZ = 1;
};

}  // namespace golf
