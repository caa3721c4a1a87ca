#pragma once
// Runner steps that play a hole: "shot" (a direction and a shot value straight to the ball) and "pull"
// (a pull-back in screen terms, dragged through the aiming widget like a finger would).
namespace golf::runner {

void RegisterShotSteps();

}  // namespace golf::runner
