/*
 * Queues raw mouse, finger and key events in one static state and turns them into one FrameInput
 * per NextFrame call. The feeding methods only append; held flags and positions change when
 * NextFrame drains the queues, or are wiped by Reset. The mouse and the fingers are drained first,
 * then each can stand in for the other, while keys are handled apart from both. Changes that
 * cannot share a frame stay queued for the next call; scroll and typed text are handed over whole.
 */
#include "engine/input/InputFeed.h"

#include <algorithm>
#include <deque>
#include <map>

namespace eng {
namespace {

struct MouseEvent {
    enum Kind { Move, Button } kind;
    Vector2 position{0, 0};
    int button = 0;
    bool down = false;
};

struct FingerEvent {
    enum Kind { Down, Move, Up, Cancel } kind;
    Vector2 position{0, 0};
};

struct Finger {
    std::deque<FingerEvent> pending;
    bool active = false;
    // Set in the frame that lists the finger's end. The finger stays active until the next
    // TakeFingers, or that last touch would not be listed.
    bool endedLastFrame = false;
    Vector2 position{0, 0};
    long order = 0;  // when it went down; touches are listed in that order
};

struct KeyEvent {
    KeyCode key;
    bool down;
};

struct FeedState {
    std::deque<MouseEvent> mouse;
    Vector2 mousePosition{0, 0};
    std::array<bool, FrameInput::kMouseButtons> mouseHeld{};
    Vector2 scroll{0, 0};
    std::map<int, Finger> fingers;
    long nextOrder = 0;
    std::deque<KeyEvent> keys;
    std::array<bool, FrameInput::kKeys> keyHeld{};
    std::string typed;
};

FeedState& State() {
    static FeedState state;
    return state;
}

bool ValidButton(int button) { return button >= 0 && button < FrameInput::kMouseButtons; }

// Applies moves and at most one change of a button; the rest waits for the next frame.
void TakeMouse(FeedState& s, FrameInput& f) {
    while (!s.mouse.empty()) {
        MouseEvent e = s.mouse.front();
        if (e.kind == MouseEvent::Move) {
            s.mousePosition = e.position;
            s.mouse.pop_front();
            continue;
        }
        s.mouse.pop_front();
        // An unknown button or a repeat of the current state is dropped without using up the
        // frame's one change.
        if (!ValidButton(e.button) || s.mouseHeld[e.button] == e.down) continue;
        s.mouseHeld[e.button] = e.down;
        (e.down ? f.mouseDown : f.mouseUp)[e.button] = true;
        // Moves queued behind the change wait too, so the frame shows where the button changed:
        // move to (10,10), down, move to (50,50) gives a press at (10,10) now and the position
        // (50,50) next frame.
        break;
    }
    f.mousePosition = s.mousePosition;
    f.mouseHeld = s.mouseHeld;
}

void TakeFingers(FeedState& s, FrameInput& f) {
    std::vector<std::pair<long, Touch>> listed;
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        Finger& finger = it->second;
        if (finger.endedLastFrame) {
            finger.endedLastFrame = false;
            finger.active = false;
        }
        Vector2 previous = finger.position;
        bool changed = false;
        TouchPhase phase = TouchPhase::Stationary;
        // A break inside the switch leaves only the switch; it is changed that ends the loop,
        // after one Down, Up or Cancel per finger and frame.
        while (!finger.pending.empty() && !changed) {
            FingerEvent e = finger.pending.front();
            finger.pending.pop_front();
            switch (e.kind) {
                case FingerEvent::Down:
                    if (finger.active) break;
                    finger.active = true;
                    // Setting previous as well gives a new touch a zero delta.
                    finger.position = previous = e.position;
                    finger.order = s.nextOrder++;
                    phase = TouchPhase::Began;
                    changed = true;
                    break;
                case FingerEvent::Move:
                    if (finger.active) finger.position = e.position;
                    break;
                case FingerEvent::Up:
                case FingerEvent::Cancel:
                    if (!finger.active) break;
                    // A Cancel carries no position, so the last known one stays.
                    if (e.kind == FingerEvent::Up) finger.position = e.position;
                    phase = e.kind == FingerEvent::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                    finger.endedLastFrame = true;
                    changed = true;
                    break;
            }
        }
        if (!finger.active) {
            it = finger.pending.empty() ? s.fingers.erase(it) : std::next(it);
            continue;
        }
        // Moves within a frame merge: x going 10, 14, 20 gives one Moved with delta 10, and ending
        // back at 10 gives Stationary.
        if (!changed) phase = finger.position != previous ? TouchPhase::Moved : TouchPhase::Stationary;
        Touch t;
        t.fingerId = it->first;
        t.position = finger.position;
        t.deltaPosition = finger.position - previous;
        t.phase = phase;
        listed.emplace_back(finger.order, t);
        ++it;
    }
    // The map runs by finger id, so finger 2 would come before finger 5 even if 5 went down first.
    // The front entry drives the mouse.
    std::sort(listed.begin(), listed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, t] : listed) f.touches.push_back(t);
}

// Touches drive the primary button; else the primary button makes finger 0.
void JoinMouseAndTouches(FrameInput& f, Vector2 previousMouse) {
    if (!f.touches.empty()) {
        const Touch& first = f.touches.front();
        f.mousePosition = first.position;
        f.mouseDown[0] = first.phase == TouchPhase::Began;
        f.mouseUp[0] = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
        f.mouseHeld[0] = !f.mouseUp[0];
        return;
    }
    // On the release frame held is already false, so mouseUp must be checked too for the Ended
    // touch to appear.
    if (!f.mouseHeld[0] && !f.mouseUp[0]) return;
    Touch t;
    t.fingerId = 0;
    t.position = f.mousePosition;
    // Hovering to the spot before the press does not count as dragging.
    t.deltaPosition = f.mouseDown[0] ? Vector2{0, 0} : f.mousePosition - previousMouse;
    if (f.mouseDown[0])
        t.phase = TouchPhase::Began;
    else if (f.mouseUp[0])
        t.phase = TouchPhase::Ended;
    else
        t.phase = t.deltaPosition != Vector2{0, 0} ? TouchPhase::Moved : TouchPhase::Stationary;
    f.touches.push_back(t);
}

void TakeKeys(FeedState& s, FrameInput& f) {
    if (s.keys.empty()) {  // most frames: no deque to build (it allocates even when empty)
        f.keyHeld = s.keyHeld;
        return;
    }
    std::array<bool, FrameInput::kKeys> changed{};
    std::deque<KeyEvent> later;
    for (const KeyEvent& e : s.keys) {
        int k = int(e.key);
        if (k <= 0 || k >= FrameInput::kKeys) continue;
        // The limit is per key, so other keys still change this frame. Down, up, down of one key
        // takes three frames, with later keeping their order.
        if (changed[k]) {
            later.push_back(e);
            continue;
        }
        if (s.keyHeld[k] == e.down) continue;
        s.keyHeld[k] = e.down;
        (e.down ? f.keyDown : f.keyUp)[k] = true;
        changed[k] = true;
    }
    s.keys = std::move(later);
    f.keyHeld = s.keyHeld;
}

}  // namespace

void InputFeed::MouseMove(Vector2 pixels) { State().mouse.push_back({MouseEvent::Move, pixels}); }
void InputFeed::MouseButton(int button, bool down) {
    State().mouse.push_back({MouseEvent::Button, {0, 0}, button, down});
}
void InputFeed::MouseDown(Vector2 pixels, int button) {
    // The move is queued first because TakeMouse stops at the button change.
    MouseMove(pixels);
    MouseButton(button, true);
}
void InputFeed::MouseUp(Vector2 pixels, int button) {
    MouseMove(pixels);
    MouseButton(button, false);
}
void InputFeed::Scroll(Vector2 delta) { State().scroll += delta; }

void InputFeed::TouchDown(int fingerId, Vector2 pixels) {
    State().fingers[fingerId].pending.push_back({FingerEvent::Down, pixels});
}
void InputFeed::TouchMove(int fingerId, Vector2 pixels) {
    State().fingers[fingerId].pending.push_back({FingerEvent::Move, pixels});
}
void InputFeed::TouchUp(int fingerId, Vector2 pixels) {
    State().fingers[fingerId].pending.push_back({FingerEvent::Up, pixels});
}
void InputFeed::TouchCancel(int fingerId) { State().fingers[fingerId].pending.push_back({FingerEvent::Cancel}); }

void InputFeed::Key(KeyCode key, bool down) { State().keys.push_back({key, down}); }
void InputFeed::KeyPress(KeyCode key) {
    Key(key, true);
    Key(key, false);
}
void InputFeed::Type(std::string_view utf8) { State().typed += utf8; }

// Held buttons, keys and fingers vanish without an up or Ended being reported.
void InputFeed::Reset() { State() = FeedState{}; }

FrameInput InputFeed::NextFrame() {
    FeedState& s = State();
    FrameInput f;
    // Must be read before TakeMouse overwrites it, or the delta of the mouse-made touch would be
    // zero.
    Vector2 previousMouse = s.mousePosition;
    TakeMouse(s, f);
    TakeFingers(s, f);
    JoinMouseAndTouches(f, previousMouse);
    TakeKeys(s, f);
    f.scrollDelta = s.scroll;
    s.scroll = {0, 0};
    f.typed = std::move(s.typed);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    s.typed.clear();
    return f;
}

}  // namespace eng
