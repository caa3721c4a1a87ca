#pragma once
// What the pointer, the fingers and the keys did in one frame: the snapshot Input answers from.
#include <array>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

struct FrameInput {
    static constexpr int kMouseButtons = 3;
    static constexpr int kKeys = int(KeyCode::Count);

    Vector2 mousePosition{0, 0};
    std::array<bool, kMouseButtons> mouseHeld{};
    std::array<bool, kMouseButtons> mouseDown{};  // went down this frame
    std::array<bool, kMouseButtons> mouseUp{};    // went up this frame
    Vector2 scrollDelta{0, 0};
    std::vector<Touch> touches;
    std::array<bool, kKeys> keyHeld{};
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> keyUp{};
    std::string typed;  // UTF-8 typed this frame; '\b' for backspace, '\n' for return
};

}  // namespace eng
