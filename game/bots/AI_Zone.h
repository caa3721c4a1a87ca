#pragma once
// A trigger volume on layer "AI_Zones" where a bot's ball can come to rest. A "ballbot" ball entering it makes it
// that bot's active zone; its targets are the AI_Target components of the zone and its active descendants.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {
class Transform;
}

namespace golf {

class AI_Target;

class AI_Zone : public eng::Component {
public:
    eng::Transform* ZoneCollidersRoot = nullptr;  // the child "ZoneColliders" when unset

    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // In hierarchy order, the zone's own object first.
    std::vector<AI_Target*> Targets() const;
    // Whether a point lies inside the zone's box (its BoxCollider on the zone's object).
    bool Contains(const eng::Vector3& point) const;
    // For the course view: a line from every AI_ShotTester below the zone to every target below it.
    std::vector<std::pair<eng::Vector3, eng::Vector3>> ShotLines() const;
};

}  // namespace golf
