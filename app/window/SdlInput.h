#pragma once
// Turns SDL's mouse, touch and key events into the engine's input feed, in the engine's screen pixels
// (drawable pixels, origin bottom-left). The mouse counts as one finger; Escape is the phone's back key.
union SDL_Event;

namespace golf {

class Window;

class SdlInput {
public:
    explicit SdlInput(Window& window) : window_(window) {}
    // True when the event was input and went to the feed.
    bool Handle(const SDL_Event& e);
    // After a focus loss nothing stays held.
    void Release();

private:
    Window& window_;
};

}  // namespace golf
