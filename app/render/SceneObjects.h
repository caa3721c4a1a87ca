#pragma once
// The few scene objects the front end draws something extra for: the player's ball and the cup.
#include <optional>

#include "engine/math/Math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace golf::render {

// The object tagged "ball", if any.
eng::GameObject* FindBall(const eng::World& world);
// The cup's centre on the green, if the scene has a cup.
std::optional<eng::Vector3> FindCup(const eng::World& world);
// Whether the cup object carries a drawn pin of its own (a child with a mesh renderer).
bool CupHasOwnPin(const eng::World& world);

}  // namespace golf::render
