#pragma once
// Runner steps that act through the real pointer input: "drag" and "click".
namespace golf::runner {

void RegisterInputSteps();

}  // namespace golf::runner
