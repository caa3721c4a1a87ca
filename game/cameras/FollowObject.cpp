#include "game/cameras/FollowObject.h"

#include "engine/cameras/LiveTransform.h"
#include "engine/core/Transform.h"

namespace golf {

void FollowObject::LateUpdate() {
    if (ObjectToFollow && !eng::IsLiveTransform(world(), ObjectToFollow)) ObjectToFollow = nullptr;
    if (!ObjectToFollow) return;
    const eng::Transform& target = *ObjectToFollow;
    transform().SetPosition(target.position() + WorldOffset + LocalOffset.x * target.right() +
                            LocalOffset.y * target.up() + LocalOffset.z * target.forward());
    if (MatchRotation) transform().SetRotation(target.localRotation());
}

}  // namespace golf
