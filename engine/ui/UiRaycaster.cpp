/*
 * Collects the graphics under a point by walking the object tree of each root overlay canvas, then
 * sorts them topmost first. One Walk serves all canvases, so its depth counter keeps rising from
 * one to the next and no two hits share a depth.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {
namespace {

struct Walk {
    Vector2 point;
    int depth = 0;
    std::vector<UiRaycastHit>* hits;

    // Visits an object before its children, in sibling order, so a larger depth means drawn later.
    // sortOrder is passed by value: a nested canvas changes it for its own subtree and not for its
    // siblings. An inactive object or disabled canvas ends the walk for everything below.
    void Visit(GameObject& object, int sortOrder) {
        if (!object.activeInHierarchy()) return;
        if (Canvas* c = object.GetComponent<Canvas>()) {
            if (!c->enabled()) return;
            sortOrder = c->effectiveSortOrder();
        }
        for (Graphic* g : object.GetComponents<Graphic>()) {
            ++depth;
            if (g->Raycast(point) && CanvasGroup::BlocksRaycastsAt(object))
                hits->push_back({g, &object, sortOrder, depth});
        }
        for (Transform* child : object.transform().children()) Visit(child->gameObject(), sortOrder);
    }
};

}  // namespace

std::vector<UiRaycastHit> UiRaycaster::RaycastAll(const World& world, Vector2 screenPixels) {
    std::vector<UiRaycastHit> hits;
    Walk walk{screenPixels, 0, &hits};
    // Nested canvases are skipped here because the walk from their root reaches them; starting
    // there too would list their hits twice.
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
        if (canvas->isRootCanvas() && canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay)
            walk.Visit(canvas->gameObject(), canvas->sortOrder);
    // Hits of (order, depth) (0, 3), (1, 2) and (0, 5) come out as (1, 2), (0, 5), (0, 3).
    std::stable_sort(hits.begin(), hits.end(), [](const UiRaycastHit& a, const UiRaycastHit& b) {
        if (a.sortOrder != b.sortOrder) return a.sortOrder > b.sortOrder;
        return a.depth > b.depth;
    });
    return hits;
}

GameObject* UiRaycaster::Topmost(const World& world, Vector2 screenPixels) {
    auto hits = RaycastAll(world, screenPixels);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace eng::ui
