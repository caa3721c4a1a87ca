#pragma once
// The window lives in a module of its own, golf-window.so beside the executable, opened only when a window is
// asked for: a headless run then maps no window, audio or GPU library. The module carries its own copy of the
// game and binds to it, so nothing of the executable's copy is shared with it.
#include <string>

#include "app/runner/AppOptions.h"

extern "C" {
// The module's one entry: opens the window and plays or runs the options' script, as RunWindowed does.
int GolfRunWindowed(const golf::AppOptions* options);
}

namespace golf {

inline constexpr const char* kWindowModuleFile = "golf-window.so";

// Loads the module from `path` and runs the window in it; 2 with a message when the module cannot be loaded.
int RunWindowModule(const std::string& path, const AppOptions& options);
// Where the module of this executable lives: beside it.
std::string WindowModulePath();

}  // namespace golf
