/*
 * Turns the movement of a dragged scroll rect into a glide that fades frame by frame. While a drag
 * lasts, Update only measures the speed from the change in normalized position since last_. Once
 * it ends, the same velocity_ drives the position until it drops below kRestSpeed or reaches 0 or
 * 1. ShowPage clears that state, so jumping to a page also stops a running glide.
 */
#include "game/map/MapScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace golf {

void MapScroller::ShowPage(int page) {
    if (!scroll) return;
    if (auto* layout = scroll->content ? scroll->content->GetComponent<eng::ui::LayoutGroup>() : nullptr)
        layout->Layout();  // the pages' widths are known once they are laid out
    // At least 1, so a single page does not divide by zero. With 5 pages, page 2 sits at 2 / 4 =
    // 0.5.
    const int last = std::max(pageCount - 1, 1);
    scroll->SetHorizontalNormalizedPosition(float(std::clamp(page, 0, last)) / float(last));
    velocity_ = 0;
    last_ = scroll->horizontalNormalizedPosition();
}

int MapScroller::CurrentPage() const {
    if (!scroll) return 0;
    return int(std::lround(scroll->horizontalNormalizedPosition() * float(std::max(pageCount - 1, 0))));
}

void MapScroller::Start() { ShowPage(startPage); }

void MapScroller::Update() {
    if (!scroll) return;
    const float dt = eng::Time::deltaTime;
    const float now = scroll->horizontalNormalizedPosition();
    if (scroll->dragging()) {
        // The finger's speed over the last frame is what the pages carry on with.
        if (dt > 0) velocity_ = (now - last_) / dt;
        last_ = now;
        return;
    }
    if (std::abs(velocity_) < kRestSpeed || dt <= 0) {
        velocity_ = 0;
        last_ = now;
        return;
    }
    const float next = std::clamp(now + velocity_ * dt, 0.0f, 1.0f);
    scroll->SetHorizontalNormalizedPosition(next);
    // Raising the rate to dt keeps the slowdown independent of the frame rate. Either end stops
    // the glide at once.
    velocity_ = (next <= 0 || next >= 1) ? 0 : velocity_ * std::pow(decelerationRate, dt);
    last_ = scroll->horizontalNormalizedPosition();
}

}  // namespace golf
