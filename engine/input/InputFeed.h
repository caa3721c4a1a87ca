#pragma once
// Where raw device input arrives between frames: the app writes SDL events here, the headless runner and tests
// write scripted pointer moves. Input takes one frame's worth at the start of every frame.
//
// Positions are screen pixels, origin bottom-left, y up. A press and its release arriving between the same two
// frames show on two consecutive frames (down on the first, up on the next), so no press is lost at a low frame
// rate. With no finger on the screen, mouse button 0 counts as finger 0; with fingers, the mouse follows the first.
#include <string_view>

#include "engine/input/FrameInput.h"

namespace eng {

class InputFeed {
public:
    static void MouseMove(Vector2 pixels);
    static void MouseButton(int button, bool down);
    static void MouseDown(Vector2 pixels, int button = 0);
    static void MouseUp(Vector2 pixels, int button = 0);
    static void Scroll(Vector2 delta);

    static void TouchDown(int fingerId, Vector2 pixels);
    static void TouchMove(int fingerId, Vector2 pixels);
    static void TouchUp(int fingerId, Vector2 pixels);
    static void TouchCancel(int fingerId);

    static void Key(KeyCode key, bool down);
    static void KeyPress(KeyCode key);  // down and up; they show on two frames
    static void Type(std::string_view utf8);

    // Forgets pending events and everything held (between tests, after a focus loss).
    static void Reset();

    // Consumes the events of one frame.
    static FrameInput NextFrame();
};

}  // namespace eng
