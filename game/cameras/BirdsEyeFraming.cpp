/*
 * Computes one pose from the ball and the cup each time it is enabled and does not track them
 * afterwards. Without a ball the old pose stays.
 */
#include "game/cameras/BirdsEyeFraming.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cameras/RigInputs.h"

namespace golf {

void BirdsEyeFraming::OnEnable() {
    eng::Transform* ball = RigInputs::Of(world()).PlayerBall();
    if (!ball) return;
    eng::GameObject* cup = RigInputs::Of(world()).Cup();
    eng::Vector3 from = ball->position();
    eng::Vector3 to = cup ? cup->transform().position() : from;
    eng::Vector3 middle = (from + to) * 0.5f;
    eng::Vector3 way = eng::ProjectOnPlane(to - from, eng::vec3::up);
    float distance = eng::Magnitude(way);
    // With the cup straight above or below the ball there is no direction to divide out, so world
    // forward stands in.
    eng::Vector3 along = distance > 1e-3f ? way / distance : eng::vec3::forward;
    float height = std::max(minHeight, heightPerDistance * distance);
    // With the defaults, a way of 20 gives height 18 and an eye 4.5 + 16 = 20.5 behind the middle;
    // a way of 5 keeps the minimum height of 9.
    eng::Vector3 eye = middle - along * (minHeight * 0.5f + backPerDistance * distance) + eng::vec3::up * height;
    transform().SetPositionAndRotation(eye, eng::LookRotation(middle - eye));
}

}  // namespace golf
