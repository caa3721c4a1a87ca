/*
 * Searches the world's objects by address, so a stale pointer is compared here but not
 * dereferenced.
 */
#include "engine/cameras/LiveTransform.h"

#include "engine/core/World.h"

namespace eng {

bool IsLiveTransform(const World& world, const Transform* transform) {
    if (!transform) return false;
    for (GameObject* o : world.Objects())
        if (&o->transform() == transform) return !o->destroyed();
    return false;
}

}  // namespace eng
