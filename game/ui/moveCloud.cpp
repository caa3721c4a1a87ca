/*
 * Eases a cloud towards a point beyond its end line, so the slowing approach still crosses the
 * line.
 */
#include "game/ui/moveCloud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace golf {

void moveCloud::Update() {
    auto* rect = eng::ui::RectTransform::Of(gameObject());
    if (!rect) return;
    const float share = eng::Clamp01(eng::Time::deltaTime * speed);
    // From x = 0, at speed 0.05 and a 0.02 second frame, the share is 0.001 and the step 0.8.
    rect->anchoredPosition.x += (kTargetX - rect->anchoredPosition.x) * share;
    if (rect->anchoredPosition.x >= kEndX) eng::GameObject::Destroy(&gameObject());
}

}  // namespace golf
