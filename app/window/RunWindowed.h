#pragma once
#include "app/runner/AppOptions.h"

namespace golf {

// Opens the window and plays: with a script, runs it in the window (and writes --screenshot at the end or
// at the step labelled --screenshot-step); without one, loads the play scene and runs until closed.
// Exit codes as the headless runner's.
int RunWindowed(const AppOptions& options);

}  // namespace golf
