#pragma once
// What a UI handler learns about one pointer (a finger, or the mouse as finger 0). Positions in screen pixels,
// origin bottom-left, y up.
#include "engine/math/Math.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};          // since the previous frame
    Vector2 pressPosition{0, 0};  // where it went down
    Vector2 scrollDelta{0, 0};
    GameObject* pointerCurrentRaycast = nullptr;  // topmost element under the pointer now
    GameObject* pointerPressRaycast = nullptr;    // topmost element under it when it went down
    GameObject* pointerPress = nullptr;           // object that took the press (down, up, click)
    GameObject* pointerDrag = nullptr;            // object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace eng::ui
