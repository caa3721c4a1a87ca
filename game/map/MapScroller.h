#pragma once
// Moves the map's pages sideways: a flick keeps the pages gliding after the finger lifts, slowing down until
// they rest or reach the first or last page, and the map opens on a chosen page.
#include "engine/core/Component.h"

namespace eng::ui {
class ScrollRect;
}

namespace golf {

class MapScroller : public eng::Component {
public:
    eng::ui::ScrollRect* scroll = nullptr;  // horizontal, one page per viewport width
    int pageCount = 1;
    int startPage = 0;                           // shown when the map starts; out of range goes to the nearest page
    float decelerationRate = 0.135f;             // share of the speed left after one second of gliding
    static constexpr float kRestSpeed = 0.002f;  // normalized positions per second

    float velocity() const { return velocity_; }  // normalized positions per second
    void ShowPage(int page);
    int CurrentPage() const;  // the page nearest to the view

    void Start() override;
    void Update() override;

private:
    float velocity_ = 0;
    float last_ = 0;
};

}  // namespace golf
