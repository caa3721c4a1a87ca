/*
 * Holds a single frame snapshot and answers every query from it, so answers stay the same until
 * NewFrame or Reset replaces it. Install puts that replacement into a world's input phase, and
 * Reset empties the feed together with the snapshot.
 */
#include "engine/input/Input.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputFeed.h"

namespace eng {
namespace {
FrameInput& Current() {
    static FrameInput current;
    return current;
}
bool ValidButton(int b) { return b >= 0 && b < FrameInput::kMouseButtons; }
// KeyCode::None is 0 and Count is one past the last key, so both are refused and such queries
// answer false instead of indexing a wrong slot.
bool ValidKey(KeyCode k) { return int(k) > 0 && int(k) < FrameInput::kKeys; }
}  // namespace

const FrameInput& Input::frame() { return Current(); }

bool Input::GetMouseButton(int b) { return ValidButton(b) && frame().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && frame().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && frame().mouseUp[b]; }

Touch Input::GetTouch(int index) {
    const auto& touches = frame().touches;
    return index >= 0 && index < int(touches.size()) ? touches[index] : Touch{};
}

bool Input::GetKey(KeyCode k) { return ValidKey(k) && frame().keyHeld[int(k)]; }
bool Input::GetKeyDown(KeyCode k) { return ValidKey(k) && frame().keyDown[int(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(k) && frame().keyUp[int(k)]; }

void Input::NewFrame() { Current() = InputFeed::NextFrame(); }

namespace {
// Marks a world whose frames already take input: a second hook would eat every other frame's presses.
struct InputHook {
    int id;
};
}  // namespace

int Input::Install(World& world) {
    // The service kept in the world remembers the earlier call, which makes a repeated Install
    // return the first id.
    if (InputHook* installed = world.Service<InputHook>()) return installed->id;
    int id = world.AddHook(FramePhase::Input, [](float) { Input::NewFrame(); });
    world.AddService(std::make_shared<InputHook>(InputHook{id}));
    return id;
}

void Input::Reset() {
    InputFeed::Reset();
    Current() = FrameInput{};
}

}  // namespace eng
