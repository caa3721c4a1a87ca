#pragma once
// Lays out the active children of its object from the top-left corner: in a column (Vertical), a row
// (Horizontal) or a grid of equal cells filled row by row. Lists built at run time (leaderboard rows, shop
// items, calendar tiles) use it; with fitContent the object grows along the list so a ScrollRect can scroll it.
// Runs every LateUpdate, or at once through Layout().
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    enum class Kind { Vertical, Horizontal, Grid };

    Kind kind = Kind::Vertical;
    Padding padding;
    float spacing = 0;
    Vector2 cellSize{100, 100};  // grid cells
    int columns = 0;             // grid: 0 fits as many as the width holds
    bool stretchAcross = true;   // column children take the full width, row children the full height
    bool fitContent = false;

    void Layout();
    void LateUpdate() override { Layout(); }
};

}  // namespace eng::ui
