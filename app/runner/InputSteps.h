#pragma once
// Runner steps that act through the real pointer and keyboard input: "drag", "click" and "type" (text typed into
// the focused input field, as a keyboard would: {"type": "Ann Lee"}).
#include "engine/math/Math.h"

namespace golf::runner {

class Runner;

void RegisterInputSteps();
// Press at `from`, move in even steps over `frames` frames to `to`, then release unless told not to.
void DragPointer(Runner& runner, eng::Vector2 from, eng::Vector2 to, int frames, float dt, bool release = true);

}  // namespace golf::runner
