#pragma once
// Script steps, conditions and output sections that only make sense with a window:
//   {"screenshot": "OUT.png"}                       writes the frame as it is now
//   output "screen": the ball's and the cup's points on screen as the game projects them, the ball's radius, pixels
//   from the bottom-left, with the size
namespace golf {

class WindowedApp;

void RegisterWindowSteps(WindowedApp& app);

}  // namespace golf
