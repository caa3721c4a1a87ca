#pragma once
// Keeps the OpenGL driver libraries that the context loaded (Mesa's GLX vendor library and its DRI driver)
// loaded until the process exits. Unloaded at context teardown, their allocations and stack frames would turn
// into anonymous leaks that no suppression by library name can match under LeakSanitizer.
namespace golf {

void PinGlDriver();

}  // namespace golf
