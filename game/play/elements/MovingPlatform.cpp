/*
 * Compares one world coordinate with its limits each frame and steps the platform by a direction
 * factor of 1, -1 or 0. At a limit, AtLimit first starts a pause, which sets the factor to 0; once
 * the pause has cleared Wait, the next Update calls AtLimit again and the platform turns back.
 */
#include "game/play/elements/MovingPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace golf {

void MovingPlatform::AtLimit(float& directionValue, float newDirection, int axis, float limit,
                             eng::Coroutine (MovingPlatform::*pause)()) {
    if (!Wait) {
        directionValue = newDirection;
        Wait = true;
        b = true;
    } else if (b) {
        // Cleared so that the following frames, still at the limit, do not start more pauses.
        b = false;
        StartCoroutine((this->*pause)());
        eng::Vector3 p = transform().position();
        // Removes the overshoot. From 5.04 with a limit of 5, a first step back of 0.03 would end
        // at 5.01, still past the limit, and start a second pause.
        p[axis] = limit;
        transform().SetPosition(p);
    }
}

void MovingPlatform::Update() {
    const float dt = eng::Time::deltaTime;
    eng::Vector3 local(0);
    const eng::Vector3 p = transform().position();
    switch (Direction) {
        case XYZ::X:
            if (p.x >= MaxX)
                AtLimit(DirectionX, -1, 0, MaxX, &MovingPlatform::WaitX);
            else if (p.x <= MinX)
                AtLimit(DirectionX, 1, 0, MinX, &MovingPlatform::WaitX);
            local = {DirectionX * SpeedX * dt, 0, 0};
            break;
        case XYZ::Y:
            if (p.y >= MaxY)
                AtLimit(DirectionZ, -1, 1, MaxY, &MovingPlatform::WaitZ);
            else if (p.y <= MinY)
                AtLimit(DirectionZ, 1, 1, MinY, &MovingPlatform::WaitZ);
            local = {0, 0, DirectionZ * SpeedZ * dt};
            break;
        case XYZ::Z:
            // The signs are the reverse of the other modes: with the -90 degree turn about x,
            // local y points along world -z, so +1 leads away from MaxZ.
            if (p.z >= MaxZ)
                AtLimit(DirectionY, 1, 2, MaxZ, &MovingPlatform::WaitY);
            else if (p.z <= MinZ)
                AtLimit(DirectionY, -1, 2, MinZ, &MovingPlatform::WaitY);
            local = {0, DirectionY * SpeedY * dt, 0};
            break;
    }
    transform().Translate(transform().TransformDirection(local));
}

eng::Coroutine MovingPlatform::Pause(float& directionValue) {
    directionValue = 0;
    co_await eng::Wait(WaitTime);
    Wait = false;
}

eng::Coroutine MovingPlatform::WaitX() { return Pause(DirectionX); }
eng::Coroutine MovingPlatform::WaitY() { return Pause(DirectionY); }
eng::Coroutine MovingPlatform::WaitZ() { return Pause(DirectionZ); }

}  // namespace golf
