#pragma once
// Size of the screen in pixels. The app sets it from its window, tests and the headless runner set it directly.
// Screen coordinates everywhere in the engine are pixels with the origin at the bottom-left corner, y up.
#include "engine/math/Math.h"

namespace eng {

class Screen {
public:
    static int width();
    static int height();
    static Vector2 size() { return {float(width()), float(height())}; }
    static void SetSize(int width, int height);
};

}  // namespace eng
