#pragma once
// The SDL2 window with its OpenGL 3.3 core context. Landscape by default, resizable, full-screen on request.
#include <string>

struct SDL_Window;

namespace golf {

class Window {
public:
    Window(const std::string& title, int width, int height, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // Size of the drawable surface in pixels (differs from the window size on high-density screens).
    int width() const;
    int height() const;
    void Swap();
    SDL_Window* handle() const { return window_; }
    uint32_t id() const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace golf
