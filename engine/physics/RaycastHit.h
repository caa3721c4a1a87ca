#pragma once
// What a ray cast found.
#include "engine/math/Math.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if any
    Transform* transform = nullptr;  // of the collider's object
    int triangleIndex = -1;          // for mesh colliders
};

}  // namespace eng
