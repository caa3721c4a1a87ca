/*
 * Keeps the screen size, 1920 by 1080 until set, and raises non-positive dimensions to 1.
 */
#include "engine/input/Screen.h"

namespace eng {
namespace {
int gWidth = 1920;
int gHeight = 1080;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int width, int height) {
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}

}  // namespace eng
