#pragma once
// What the game reads of the pointer, fingers and keys, fixed for the whole frame. Filled at the start of every
// frame (FramePhase::Input) from InputFeed. Screen pixels, origin bottom-left, y up.
//
//   if (Input::GetMouseButtonDown(0)) first = Input::mousePosition();
//   if (Input::touchCount() >= 2) ...;  if (Input::GetKeyDown(KeyCode::Escape)) Back();
#include <string>

#include "engine/input/FrameInput.h"

namespace eng {

class World;

class Input {
public:
    static Vector2 mousePosition() { return frame().mousePosition; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta() { return frame().scrollDelta; }

    static int touchCount() { return int(frame().touches.size()); }
    static Touch GetTouch(int index);  // a default touch when out of range

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static const std::string& inputString() { return frame().typed; }

    // Takes the next frame from InputFeed; the world's input hook calls it.
    static void NewFrame();
    // Adds that hook to the world once, however often it is called; returns its id.
    static int Install(World& world);
    // Clears the frame and the feed.
    static void Reset();

    static const FrameInput& frame();
};

}  // namespace eng
