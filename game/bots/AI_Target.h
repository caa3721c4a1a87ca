#pragma once
// An aim point of a zone (a child of the AI_Zone, with a collider tagged "AI_Target"): where a bot in that zone may
// aim, and the power fraction that carries its ball there.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace golf {

class AI_Target : public eng::Component {
public:
    static constexpr float kGizmoSize = 0.5f;

    float HitPower = 1;  // of the bot's range: 0 its least force, 1 its greatest; above 1 is allowed
    eng::Vector4 GizmoColor{0, 0, 1, 1};

    // Marks the target a bot chose last, for the course view; the zone's others are cleared by the bot.
    void MakeSelectedTarget(bool isSelected = true) { m_IsSelected = isSelected; }
    bool IsSelected() const { return m_IsSelected; }

private:
    bool m_IsSelected = false;
};

}  // namespace golf
