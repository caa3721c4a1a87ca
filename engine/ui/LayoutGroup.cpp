/*
 * Positions children by writing their anchors, size and anchored position, using running distances
 * from the parent's top-left corner. Layout collects the children that are active and not
 * destroyed, places them as a grid or a line, and measures the space they take; with fitContent
 * that measure becomes the object's own size along the growing axis.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {
namespace {
// Puts the child's top-left corner at (x, -y) from the parent's top-left, with the given size.
void Place(RectTransform& child, float x, float y, Vector2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // Moves from corner to pivot: a 100 x 40 child at (10, 20) with a centred pivot gets (60,
    // -40).
    child.anchoredPosition = {x + size.x * child.pivot.x, -y - size.y * (1 - child.pivot.y)};
}
}  // namespace

void LayoutGroup::Layout() {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> items;
    for (Transform* t : transform().children())
        if (t->gameObject().activeSelf() && !t->gameObject().destroyed())
            if (RectTransform* rt = RectTransform::Of(t->gameObject())) items.push_back(rt);

    Vector2 area = own->rect().size;
    Vector2 inner{area.x - padding.left - padding.right, area.y - padding.top - padding.bottom};
    float x = padding.left, y = padding.top;
    Vector2 extent{0, 0};  // content size beyond the padding
    if (kind == Kind::Grid) {
        // Adding one spacing accounts for the last cell having none after it: width 320, cells of
        // 100 and spacing 10 give 330 / 110 = 3. The minimum of 1 keeps the divisions below valid.
        int perRow = columns > 0 ? columns : std::max(1, int(std::floor((inner.x + spacing) / (cellSize.x + spacing))));
        for (size_t i = 0; i < items.size(); ++i) {
            int col = int(i) % perRow, row = int(i) / perRow;
            Place(*items[i], x + col * (cellSize.x + spacing), y + row * (cellSize.y + spacing), cellSize);
        }
        int rows = int((items.size() + perRow - 1) / perRow);
        extent = {perRow * cellSize.x + (perRow - 1) * spacing,
                  rows > 0 ? rows * cellSize.y + (rows - 1) * spacing : 0};
    } else {
        int along = kind == Kind::Vertical ? 1 : 0;
        int across = 1 - along;
        float offset = 0;
        for (RectTransform* item : items) {
            Vector2 size = item->rect().size;
            if (stretchAcross) size[across] = inner[across];
            Vector2 at{x, y};
            at[along] += offset;
            Place(*item, at.x, at.y, size);
            offset += size[along] + spacing;
            extent[across] = std::max(extent[across], size[across]);
        }
        // Takes back the gap added after the last item: three items of 50 with spacing 10 reach
        // 180, so the extent is 170.
        extent[along] = items.empty() ? 0 : offset - spacing;
    }
    if (!fitContent) return;
    int grow = kind == Kind::Horizontal ? 0 : 1;
    Vector2 size = area;
    size[grow] = extent[grow] + (grow == 1 ? padding.top + padding.bottom : padding.left + padding.right);
    own->SetSize(size);
}

}  // namespace eng::ui
