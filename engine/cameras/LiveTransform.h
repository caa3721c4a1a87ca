#pragma once
// Whether a transform still belongs to an object of the world, so that a stored target pointer can be checked
// before use after its object may have been destroyed.
namespace eng {

class Transform;
class World;

bool IsLiveTransform(const World& world, const Transform* transform);

}  // namespace eng
