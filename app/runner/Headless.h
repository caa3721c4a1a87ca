#pragma once
#include "app/runner/AppOptions.h"

namespace golf {

// Runs the options' script without a window and writes the output JSON. Exit code: 0 when every step
// ran, 1 when a step failed, 2 when the script or its output could not be used.
int RunHeadless(const AppOptions& options);

}  // namespace golf
