/*
 * Computes an element's four screen corners by taking its unrotated layout rectangle and turning
 * it once for each rotated level up to the root canvas. At and Sub then measure along the turned
 * edges, so content placed inside the frame rotates with it.
 */
#include "app/ui_render/ElementFrame.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace golf::ui_render {

eng::Vector2 ElementFrame::size() const {
    return {glm::length(corners[1] - corners[0]), glm::length(corners[3] - corners[0])};
}

eng::Vector2 ElementFrame::At(eng::Vector2 local) const {
    eng::Vector2 s = size();
    // An edge of zero length has no direction, so the screen axis replaces it and avoids a
    // division by zero.
    eng::Vector2 right = s.x > 0 ? (corners[1] - corners[0]) / s.x : eng::Vector2(1, 0);
    eng::Vector2 up = s.y > 0 ? (corners[3] - corners[0]) / s.y : eng::Vector2(0, 1);
    return corners[0] + right * local.x + up * local.y;
}

ElementFrame ElementFrame::Sub(eng::Vector2 min, eng::Vector2 max) const {
    return {{At(min), At({max.x, min.y}), At(max), At({min.x, max.y})}};
}

ElementFrame FrameOf(const eng::ui::RectTransform& element) {
    eng::ui::Rect r = element.screenRect();
    ElementFrame f{{r.min, {r.max().x, r.min.y}, r.max(), {r.min.x, r.max().y}}};
    for (const eng::Transform* t = &element.transform(); t; t = t->parent()) {
        auto* rt = t->gameObject().GetComponent<eng::ui::RectTransform>();
        if (!rt) break;
        // The root canvas's own rotation is left out.
        if (auto* canvas = t->gameObject().GetComponent<eng::ui::Canvas>(); canvas && canvas->isRootCanvas()) break;
        eng::Vector3 right = t->localRotation() * eng::vec3::right;
        float angle = std::atan2(right.y, right.x);
        if (std::abs(angle) < 1e-5f) continue;
        eng::Vector2 pivot = rt->screenPosition();
        float c = std::cos(angle), s = std::sin(angle);
        // At 90 degrees c = 0 and s = 1, so a corner 10 pixels right of the pivot moves to 10
        // pixels above it.
        for (auto& p : f.corners) {
            eng::Vector2 d = p - pivot;
            p = pivot + eng::Vector2(c * d.x - s * d.y, s * d.x + c * d.y);
        }
    }
    return f;
}

}  // namespace golf::ui_render
