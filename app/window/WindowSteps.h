#pragma once
// Script steps, conditions and output sections that only make sense with a window:
//   {"screenshot": "OUT.png"}                       writes the frame as it is now
//   {"pull": {"pixels": 250, "angle": -90, "frames": 20, "release": false}}   a finger pulls back from the
//     ball's screen point that far towards that angle (0 = right, 90 = up), as a player aims
//   {"until": {"text": {"name": "ShotText", "is": "1"}}}   a label reads exactly that
//   output "screen": the ball's and the cup's points on screen as the game projects them, the ball's radius, pixels from the bottom-left, with the size
namespace golf {

class WindowedApp;

void RegisterWindowSteps(WindowedApp& app);

}  // namespace golf
