/*
 * Recomputes the position from the target after the frame's updates, so it uses where the target
 * ended up.
 */
#include "game/cameras/FollowObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace golf {

void FollowObject::LateUpdate() {
    // A destroyed target leaves a dangling pointer, so it is dropped before being read.
    if (ObjectToFollow && !world().IsLive(ObjectToFollow)) ObjectToFollow = nullptr;
    if (!ObjectToFollow) return;
    const eng::Transform& target = *ObjectToFollow;
    // For a target yawed by 90 degrees, a LocalOffset of (0, 0, -2) lands 2 units towards world
    // -x.
    transform().SetPosition(target.position() + WorldOffset + LocalOffset.x * target.right() +
                            LocalOffset.y * target.up() + LocalOffset.z * target.forward());
    if (MatchRotation) transform().SetRotation(target.localRotation());
}

}  // namespace golf
