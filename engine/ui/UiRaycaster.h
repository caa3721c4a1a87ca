#pragma once
// Finds the UI elements under a screen point, topmost first: higher canvas sort order first, then, within a
// canvas, what is drawn later (later siblings and their children over earlier ones). Only active, enabled
// graphics marked raycastTarget count, under an enabled canvas, and not below a canvas group that stops raycasts.
#include <vector>

#include "engine/math/Math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace eng::ui {

class Graphic;

struct UiRaycastHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    int sortOrder = 0;
    int depth = 0;  // draw order over all canvases of equal sort order
};

class UiRaycaster {
public:
    static std::vector<UiRaycastHit> RaycastAll(const World& world, Vector2 screenPixels);
    static GameObject* Topmost(const World& world, Vector2 screenPixels);
};

}  // namespace eng::ui
